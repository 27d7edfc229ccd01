// The command line: its words read into commands, and the program itself run as a process
// without a display: exit codes, messages and the GRF bytes.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "cli/command_line.h"
#include "grfbuild/grf_encoder.h"
#include "nfo/nfo_writer.h"
#include "storage/replace_file.h"
#include "tests/support/test_support.h"

// Checks the command line at three levels: ParseCommandLine is called on lists of words, RunMain
// on small functions that return or throw, and the built programs are run as child processes.
// RunQuorvane carries the last level: it starts a program in a given folder, without the display
// variables, and returns its exit code and the bytes of both streams. The process tests work in
// temporary folders, so what a command wrote, kept or left behind can be compared exactly, and the
// GRF bytes they expect come from grfbuild::EncodeNfo. Exit code 1 stands for work that failed and
// 2 for a wrong command line. Tests that depend on root, a kernel setting or a build without
// AddressSanitizer skip themselves where that is missing.
extern char** environ;

namespace cli {
namespace {

namespace fs = std::filesystem;
using quorvane::test::kSavedHeader;
using quorvane::test::ReadBytes;
using quorvane::test::TempDir;
using quorvane::test::WriteBytes;
using Action = CommandLine::Action;

// The command line as typed, for a case's trace.
std::string CommandWords(const std::vector<std::string>& args) {
    // Words are joined with single spaces and no quotes, so an argument with a space in it would
    // look like two. That is enough for a trace, but the text is not fit to be run.
    std::string words = "quorvane";
    for (const std::string& arg : args) {
        words += " " + arg;
    }
    return words;
}

TEST(ParseCommandLine, ReadsTheCommandsAndRefusesWhatItDoesNotKnow) {
    struct Case {
        std::vector<std::string> args;
        Action action;
        std::vector<std::string> files;
        // Empty in each case but those with Action::Usage, where it is the exact reason.
        std::string problem;
    };
    // --make-grf is taken before or after its file, while --check-in-game and --play count as
    // commands only where they come first. What follows those two is handed on unread, so even
    // --help ends up in files. A lone "-" is a file name, and after "--" every word is one. Help
    // and version win over the rest of the line: "-h --bogus" does not complain, and "--make-grf
    // a.nfo --version" drops the file.
    const Case cases[] = {
        {{}, Action::Window, {}, ""},
        {{"names.nfo"}, Action::Window, {"names.nfo"}, ""},
        {{"--", "--make-grf"}, Action::Window, {"--make-grf"}, ""},
        {{"-"}, Action::Window, {"-"}, ""},
        {{"a.nfo", "b.nfo"}, Action::Usage, {}, "only one NFO file can be opened"},
        {{"--make-grf", "names.nfo"}, Action::MakeGrf, {"names.nfo"}, ""},
        {{"--make-grf", "names.nfo", "out.grf"}, Action::MakeGrf, {"names.nfo", "out.grf"}, ""},
        {{"names.nfo", "--make-grf"}, Action::MakeGrf, {"names.nfo"}, ""},
        {{"--make-grf", "--", "-odd.nfo"}, Action::MakeGrf, {"-odd.nfo"}, ""},
        {{"--make-grf"}, Action::Usage, {}, "--make-grf needs the NFO file to encode"},
        {{"--make-grf", "a", "b", "c"},
         Action::Usage,
         {},
         "--make-grf takes an NFO file and a GRF file, no more"},
        {{"--make-grf", "-x", "a.nfo"}, Action::Usage, {}, "unknown option '-x'"},
        {{"--help"}, Action::Help, {}, ""},
        {{"-h", "--bogus"}, Action::Help, {}, ""},
        {{"--make-grf", "a.nfo", "--version"}, Action::Version, {}, ""},
        {{"--check-in-game", "names.nfo", "--help"},
         Action::CheckInGame,
         {"names.nfo", "--help"},
         ""},
        {{"names.nfo", "--check-in-game"}, Action::Usage, {}, "unknown option '--check-in-game'"},
        {{"--play", "names.nfo", "arctic"}, Action::Play, {"names.nfo", "arctic"}, ""},
        {{"--play", "--help"}, Action::Play, {"--help"}, ""},
        {{"--play"}, Action::Play, {}, ""},
        {{"names.nfo", "--play"}, Action::Usage, {}, "unknown option '--play'"},
        {{"--bogus"}, Action::Usage, {}, "unknown option '--bogus'"},
        {{"-v"}, Action::Usage, {}, "unknown option '-v'"},
        // Qt's own options are the window's QApplication's, and their values are no files.
        {{"-platform", "offscreen", "names.nfo"}, Action::Window, {"names.nfo"}, ""},
        {{"--style", "fusion", "-reverse", "-style=fusion", "names.nfo", "-session", "s1"},
         Action::Window,
         {"names.nfo"},
         ""},
        {{"-platform", "offscreen", "a.nfo", "b.nfo"},
         Action::Usage,
         {},
         "only one NFO file can be opened"},
        {{"--", "-platform"}, Action::Window, {"-platform"}, ""},
        // Without a window they are unknown, as any other option.
        {{"--make-grf", "-platform", "offscreen", "a.nfo"},
         Action::Usage,
         {},
         "unknown option '-platform'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(CommandWords(c.args));
        const CommandLine command = ParseCommandLine(c.args);
        EXPECT_EQ(command.action, c.action);
        EXPECT_EQ(command.files, c.files);
        EXPECT_EQ(command.problem, c.problem);
    }
}

TEST(ParseCommandLine, TakesTheInterfaceLanguageOutWhereverItStandsBeforeTheFiles) {
    struct Case {
        std::vector<std::string> args;
        Action action;
        std::vector<std::string> files;
        std::string language, problem;
    };
    // Both spellings are covered, with the value as the next word or after "=". Once the option
    // and its value are taken out, --check-in-game counts as the first word again. After "--" the
    // option is no option: its two words are read as files, which is one too many. At the end of
    // the line without a value it is a problem of its own.
    const Case cases[] = {
        {{"--interface-language", "de", "names.nfo"}, Action::Window, {"names.nfo"}, "de", ""},
        {{"names.nfo", "--interface-language=pt_BR"}, Action::Window, {"names.nfo"}, "pt_BR", ""},
        {{"--make-grf", "a.nfo", "--interface-language", "ru"},
         Action::MakeGrf,
         {"a.nfo"},
         "ru",
         ""},
        {{"--interface-language", "ja", "--check-in-game", "a.nfo"},
         Action::CheckInGame,
         {"a.nfo"},
         "ja",
         ""},
        {{"--interface-language", "de", "--help"}, Action::Help, {}, "de", ""},
        {{"--", "--interface-language", "de"},
         Action::Usage,
         {},
         "",
         "only one NFO file can be opened"},
        {{"names.nfo", "--interface-language"},
         Action::Usage,
         {},
         "",
         "--interface-language needs a language code, such as de or pt_BR"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(CommandWords(c.args));
        const CommandLine command = ParseCommandLine(c.args);
        EXPECT_EQ(command.action, c.action);
        EXPECT_EQ(command.files, c.files);
        EXPECT_EQ(command.interfaceLanguage, c.language);
        EXPECT_EQ(command.problem, c.problem);
        // The text for the user must be the same words as the problem field, and empty where there
        // is no problem.
        EXPECT_EQ(ProblemText(command), c.problem);
    }
    // Words that are not UTF-8 reach the message unchanged.
    EXPECT_EQ(ProblemText(ParseCommandLine({"--x\xff"})), "unknown option '--x\xff'");
}

// Holds the raw bytes of both streams, so the expectations cover line ends and stray output too.
// The exit code starts at -1, which lies outside the 0 to 255 a process can exit with, so a run
// that set nothing cannot pass for a success.
struct ProcessRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// The program in folder, with no display and no Qt platform in its environment, and with
// the entries of extraEnvironment.
ProcessRun RunQuorvane(const std::vector<std::string>& args, const std::string& folder,
                       const std::vector<std::string>& extraEnvironment = {},
                       const std::string& program = QUORVANE_PROGRAM) {
    // The captured streams go to a folder of their own, so a test that lists the working folder
    // finds only what the program put there.
    TempDir logs;
    // The extra entries come first, ahead of an inherited one of the same name. With "HOME=..."
    // given, the list can hold two HOME entries, and a lookup from the front, as glibc's getenv
    // does, finds the test's.
    std::vector<std::string> environment = extraEnvironment;
    // environ has no count; a null pointer marks its end.
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string text = *entry;
        // The name is compared whole, up to the first "=", so a variable whose name merely begins
        // with DISPLAY is kept.
        const std::string name = text.substr(0, text.find('='));
        if (name != "DISPLAY" && name != "WAYLAND_DISPLAY" && name != "QT_QPA_PLATFORM") {
            environment.push_back(text);
        }
    }
    const std::string outPath = logs / "out";
    const std::string errPath = logs / "err";
    ProcessRun run;
    run.exitCode = quorvane::test::RunProgram({.program = program,
                                               .args = args,
                                               .folder = folder,
                                               .out = outPath,
                                               .err = errPath,
                                               .environment = environment});
    // Both files are read before logs goes out of scope at the return.
    run.out = ReadBytes(outPath);
    run.err = ReadBytes(errPath);
    return run;
}

TEST(QuorvaneMakeGrf, WritesTheGrfGrfcodecWouldAndSaysNothing) {
    TempDir work;
    storage::SaveBytes(work / "names.nfo",
                       nfo::BuildNfoText(quorvane::test::WorkedExample()).view());
    // With no second file named, the GRF takes the name of the NFO file and lands beside it, as
    // names.grf.
    const ProcessRun run = RunQuorvane({"--make-grf", "names.nfo"}, work.path());
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "");
    const std::string grf = ReadBytes(work / "names.grf");
    // A fixed size, independent of EncodeNfo, which supplies the expected bytes in the next check.
    EXPECT_EQ(grf.size(), 68u);
    EXPECT_EQ(grf, grfbuild::EncodeNfo(ReadBytes(work / "names.nfo")).bytes);

    const std::string codec(quorvane::test::kGrfCodec);
    // An empty path means there is no grfcodec to compare with, and the test goes on without this
    // part.
    if (!codec.empty()) {
        // grfcodec writes its own names.grf, so it gets a copy of the NFO file in another folder,
        // where it cannot replace the GRF under test.
        TempDir other;
        WriteBytes(other / "names.nfo", ReadBytes(work / "names.nfo"));
        ASSERT_EQ(quorvane::test::RunGrfcodec({"-e", "names.grf", "."}, other.path(),
                                              work / "grfcodec.log"),
                  0);
        EXPECT_EQ(ReadBytes(other / "names.grf"), grf);
    }

    fs::create_directory(work / "out");
    // An absolute input and a relative output in a subfolder must give the same bytes as the short
    // form.
    const ProcessRun named =
        RunQuorvane({"--make-grf", work / "names.nfo", "out/set.grf"}, work.path());
    EXPECT_EQ(named.exitCode, 0) << named.err;
    EXPECT_EQ(ReadBytes(work / "out/set.grf"), grf);
}

TEST(QuorvaneMakeGrf, WarningsGoToStandardErrorAndTheGrfIsWritten) {
    TempDir work;
    WriteBytes(work / "names.nfo",
               kSavedHeader + "0 * 4 02 00 00 00\r\n1 * 2 01 02 03\r\n3 * 1 05\r\n");
    const ProcessRun run = RunQuorvane({"--make-grf", "names.nfo"}, work.path());
    // Warnings leave the exit code at 0, so a caller that looks only at the code takes the GRF as
    // made.
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err,
              "names.nfo:5: warning: sprite 1 says 2 bytes but has 3; the 3 bytes are encoded\n"
              "names.nfo:6: warning: sprite number 3 where 2 was expected; it is encoded as "
              "sprite 2\n");
    // The program must encode the file as EncodeNfo does, with the corrections the warnings tell
    // of.
    EXPECT_EQ(ReadBytes(work / "names.grf"),
              grfbuild::EncodeNfo(ReadBytes(work / "names.nfo")).bytes);
}

TEST(QuorvaneMakeGrf, FailuresSayWhyExitWithOneAndWriteNothing) {
    TempDir work;
    WriteBytes(work / "bad.nfo",
               kSavedHeader + "0 * 4 02 00 00 00\r\n1 sprites/a.pcx 1 1 01 8 8 0 0\r\n");
    // Stands for the GRF of an earlier run, at the very path that the failing command would write
    // to.
    WriteBytes(work / "bad.grf", "previous");
    struct Case {
        std::vector<std::string> args;
        std::string err;
    };
    // A fault in the text is reported as file and line, with the name as typed. A file that cannot
    // be opened is reported by its full path after the program's name.
    const Case cases[] = {
        {{"--make-grf", "bad.nfo"},
         "bad.nfo:5: error: \"1 sprites/a.pcx 1 1 01 8 8 0 0\" is a real sprite (a picture "
         "from a file), which the built-in encoder cannot encode; set the GRFCodec path to "
         "encode this file\n"},
        {{"--make-grf", "missing.nfo"},
         "quorvane: Cannot open file \"" + work / "missing.nfo" +
             "\". No such file or directory.\n"},
        {{"--make-grf", "."},
         "quorvane: Cannot open file \"" + work.path() + "/\". Is a directory.\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args[1]);
        const ProcessRun run = RunQuorvane(c.args, work.path());
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, c.err);
    }
    EXPECT_EQ(ReadBytes(work / "bad.grf"), "previous");
    // The command with the missing input must not leave an empty GRF under the name it would have
    // used.
    EXPECT_FALSE(fs::exists(work / "missing.grf"));
}

// The output path is the kernel's to resolve: ".." after a link is the folder above the link's
// target, as `cp` writes it; a loop of links is refused and stays.
TEST(QuorvaneMakeGrf, TheOutputPathIsWhereTheKernelTakesIt) {
    TempDir work;
    storage::SaveBytes(work / "names.nfo",
                       nfo::BuildNfoText(quorvane::test::WorkedExample()).view());
    fs::create_directories(work / "real/inner");
    // link leads to real/inner, so the kernel takes "link/.." as real. Shortening the words alone
    // would give the working folder instead, and the two checks after the run tell these apart.
    fs::create_directory_symlink("real/inner", work / "link");
    // A link to itself, which no lookup can resolve.
    fs::create_symlink("loop.grf", work / "loop.grf");

    const ProcessRun dotDot =
        RunQuorvane({"--make-grf", "names.nfo", "link/../out.grf"}, work.path());
    EXPECT_EQ(dotDot.exitCode, 0) << dotDot.err;
    EXPECT_EQ(ReadBytes(work / "real/out.grf"),
              grfbuild::EncodeNfo(ReadBytes(work / "names.nfo")).bytes);
    EXPECT_FALSE(fs::exists(work / "out.grf"));

    const ProcessRun loop = RunQuorvane({"--make-grf", "names.nfo", "loop.grf"}, work.path());
    EXPECT_EQ(loop.exitCode, 1);
    EXPECT_EQ(loop.err, "quorvane: Cannot create file \"" + work / "loop.grf" +
                            "\". Too many levels of symbolic links.\n");
    // is_symlink looks at the link itself. A save that renamed a new file over the name would have
    // replaced it.
    EXPECT_TRUE(fs::is_symlink(work / "loop.grf"));
}

// Another user's link in a shared sticky folder, which `cp` and `>` refuse to follow with
// fs.protected_symlinks=1: the GRF is not written through it.
TEST(QuorvaneMakeGrf, DoesNotWriteThroughAnotherUsersLinkInAStickyFolder) {
    const quorvane::test::ProtectedSymlinks protectedLinks;
    // Without the kernel's protection the link would simply be followed, and the test would have
    // nothing to show.
    if (!protectedLinks.ok()) {
        GTEST_SKIP() << protectedLinks.why();
    }
    TempDir work;
    // The command runs as another user below, who has to be able to enter this folder and read the
    // NFO file.
    ASSERT_EQ(::chmod(work.path().c_str(), 0755), 0);
    storage::SaveBytes(work / "n.nfo", nfo::BuildNfoText(quorvane::test::WorkedExample()).view());
    fs::create_directory(work / "shared");
    // Sticky and writable by all, as /tmp is. The kernel's rule on links applies just in such
    // folders, and refuses a link whose owner is neither the user who follows it nor the owner of
    // the folder.
    ASSERT_EQ(::chmod((work / "shared").c_str(), 01777), 0);
    fs::create_directory(work / "theirs");
    ASSERT_EQ(::chmod((work / "theirs").c_str(), 0777), 0);
    WriteBytes(work / "theirs/target", "theirs");
    // The target and its folder are open to everyone, so a refusal can come only from the rule on
    // the link, not from the permissions of what it leads to.
    ASSERT_EQ(::chmod((work / "theirs/target").c_str(), 0666), 0);
    fs::create_symlink(work / "theirs/target", work / "shared/names.grf");
    // lchown gives away the link itself; chown would follow it and change the owner of the target.
    ASSERT_EQ(::lchown((work / "shared/names.grf").c_str(), quorvane::test::kOtherUserId,
                       quorvane::test::kOtherUserId),
              0);

    // The work done as the other user comes back as one string, so the exit code and the message
    // are joined and compared together.
    const std::string result = quorvane::test::AsUser(quorvane::test::kUnprivilegedId, [&] {
        const ProcessRun run = RunQuorvane({"--make-grf", "n.nfo", work / "shared/names.grf"},
                                           work.path(), {"HOME=" + work / "shared"});
        return std::to_string(run.exitCode) + " " + run.err;
    });
    EXPECT_EQ(result, "1 quorvane: Cannot create file \"" + work / "shared/names.grf" +
                          "\". Permission denied.\n");
    EXPECT_EQ(ReadBytes(work / "theirs/target"), "theirs");
    // The link must also still be there: putting a new file in its place would leave the target
    // unchanged and yet be wrong.
    EXPECT_TRUE(fs::is_symlink(work / "shared/names.grf"));
}

// What a program's main gives: its work's exit status, or 1 and a message where the memory ran
// out, which is no abort; other failures are not its business.
TEST(RunMain, RunningOutOfMemoryIsSaidAndGivesOneInsteadOfAnAbort) {
    std::FILE* errors = std::tmpfile();
    ASSERT_NE(errors, nullptr);
    EXPECT_EQ(RunMain([] { return 3; }, errors), 3);
    EXPECT_EQ(RunMain([]() -> int { throw std::bad_alloc(); }, errors), 1);
    // std::bad_array_new_length derives from std::bad_alloc, so it must be met by the same
    // handling and give the same message.
    EXPECT_EQ(RunMain([]() -> int { throw std::bad_array_new_length(); }, errors), 1);
    EXPECT_THROW(RunMain([]() -> int { throw std::runtime_error("other"); }, errors),
                 std::runtime_error);
    // One message is 65 bytes long, so the two that are expected take 130. A third would still fit
    // in the 200 and make the comparison fail.
    std::string said(200, '\0');
    std::rewind(errors);
    said.resize(std::fread(said.data(), 1, said.size(), errors));
    std::fclose(errors);
    const std::string line = "quorvane: There is not enough memory to complete this operation.\n";
    // Two lines for four calls: neither the plain return nor the exception that is passed on
    // writes anything.
    EXPECT_EQ(said, line + line);
}

// A runaway line of 400 MB under an address-space limit of 1 GB, and of 640 MB, where what
// the line would have been made into no longer fits, from both programs: the line refused by its
// number before anything of its size is made, exit status 1, and no GRF made or changed.
TEST(QuorvaneMakeGrf, ARunawayLineUnderAnAddressSpaceLimitIsRefusedByItsNumber) {
    // AddressSanitizer reserves far more address space than these limits allow, so such a build
    // could not run under them.
    if (quorvane::test::kAddressSanitizer) {
        GTEST_SKIP() << quorvane::test::kAddressSanitizerSkip;
    }
    TempDir work;
    {
        std::FILE* file = std::fopen((work / "big.nfo").c_str(), "wb");
        ASSERT_NE(file, nullptr);
        const std::string start = kSavedHeader + "0 * 4 02 00 00 00\r\n1 * 4 ";
        std::string pairs;
        // One block is 349525 pairs of 3 characters, 1048575 bytes in all. Ending on a whole pair,
        // blocks can follow each other without breaking the text.
        for (int i = 0; i < (1 << 20) / 3; ++i) {
            pairs += "01 ";
        }
        bool written = std::fwrite(start.data(), 1, start.size(), file) == start.size();
        // Stops at the first block that takes the count to 400 * 1048576 or more. As a block is
        // one byte short of 1048576, that takes 401 of them.
        for (std::size_t done = 0; written && done < (std::size_t{400} << 20);
             done += pairs.size()) {
            written = std::fwrite(pairs.data(), 1, pairs.size(), file) == pairs.size();
        }
        // fputs comes first in the condition, so the line end is written even after an earlier
        // failure, while written keeps that failure.
        written = std::fputs("\r\n", file) >= 0 && written;
        // Buffered bytes may reach the disk only now, so a full disk can show up here. The file is
        // closed before written is asserted, so a failed write does not leave it open.
        ASSERT_EQ(std::fclose(file), 0);
        ASSERT_TRUE(written);
    }
    WriteBytes(work / "kept.grf", "previous");
    // The limit in the message is 1 << 20 characters. A full sprite of 65535 bytes takes 3 * 65535
    // = 196605 characters as hex pairs, so a line refused for its length could not have been a
    // sprite.
    const std::string message =
        "big.nfo:5: error: the line has more than 1048576 characters, more than any sprite "
        "needs: a sprite holds at most 65535 bytes\n";
    // These are 1024 and 640 times 1048576 bytes. The line takes about 401 of such units, so a
    // second copy of it could still fit under the first limit but not under the second.
    for (const char* limit : {"--as=1073741824", "--as=671088640"}) {
        for (const std::string program : {QUORVANE_PROGRAM, QUORVANE_WINDOW_PROGRAM}) {
            // One output does not exist and must not appear; the other does and must keep its
            // content.
            for (const char* grf : {"new.grf", "kept.grf"}) {
                SCOPED_TRACE(std::string(limit) + " " + program + " " + grf);
                // The process started is prlimit, which sets the limit on itself and then runs the
                // program named in its arguments, so the limit holds for that program.
                const ProcessRun run = RunQuorvane({limit, program, "--make-grf", "big.nfo", grf},
                                                   work.path(), {}, "/usr/bin/prlimit");
                EXPECT_EQ(run.exitCode, 1);
                EXPECT_EQ(run.out, "");
                EXPECT_EQ(run.err, message);
            }
        }
    }
    EXPECT_EQ(ReadBytes(work / "kept.grf"), "previous");
    fs::remove(work / "big.nfo");
    // With the input removed, the old GRF must be all that is left: no new.grf and no temporary
    // file from any of the eight runs.
    EXPECT_EQ(quorvane::test::ListDir(work.path()), std::vector<std::string>{"kept.grf"});
}

TEST(QuorvaneCommandLine, HelpVersionAndWrongUsageWithoutADisplay) {
    TempDir work;
    const ProcessRun help = RunQuorvane({"--help"}, work.path());
    EXPECT_EQ(help.exitCode, 0);
    // The output is compared with HelpText in full, and then its first lines with fixed text, so
    // that a mistake in HelpText itself does not go through unseen.
    EXPECT_EQ(help.out, HelpText());
    EXPECT_TRUE(
        help.out.starts_with("Usage: quorvane [FILE.nfo|FILE.grf]\n"
                             "       quorvane --make-grf NAME.nfo [OUT.grf]\n"));
    EXPECT_EQ(help.err, "");

    const ProcessRun version = RunQuorvane({"--version"}, work.path());
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out, "Quorvane 0.1.0\n");

    const ProcessRun missing = RunQuorvane({"--make-grf"}, work.path());
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_EQ(missing.out, "");
    EXPECT_EQ(missing.err,
              "quorvane: --make-grf needs the NFO file to encode\n"
              "Try 'quorvane --help' for more information.\n");

    // a.nfo does not exist, yet the message is about the option: the words are judged before a
    // file is opened.
    const ProcessRun unknown = RunQuorvane({"--make-grf", "--fast", "a.nfo"}, work.path());
    EXPECT_EQ(unknown.exitCode, 2);
    EXPECT_EQ(unknown.err,
              "quorvane: unknown option '--fast'\n"
              "Try 'quorvane --help' for more information.\n");
    EXPECT_TRUE(quorvane::test::ListDir(work.path()).empty());
}

// Both programs answer before any display is needed; the window program also runs the commands.
TEST(QuorvaneCommandLine, AWrongCommandLineGetsTheUsageAndExitCodeTwoWithoutADisplay) {
    TempDir work;
    // In the last case "-platform offscreen" is accepted as an option of Qt with its value, so the
    // complaint has to be about -x.
    const std::vector<std::vector<std::string>> wrong = {
        {"--bogus"}, {"-v"}, {"a.nfo", "b.nfo"}, {"-platform", "offscreen", "-x"}};
    for (const std::string program : {QUORVANE_PROGRAM, QUORVANE_WINDOW_PROGRAM}) {
        for (const std::vector<std::string>& args : wrong) {
            SCOPED_TRACE(program + " " + args[0]);
            const ProcessRun run = RunQuorvane(args, work.path(), {}, program);
            EXPECT_EQ(run.exitCode, 2);
            EXPECT_EQ(run.out, "");
            // The expected reason comes from ParseCommandLine in this process, which ties what the
            // programs print to what the parser tests check.
            EXPECT_EQ(run.err, "quorvane: " + ParseCommandLine(args).problem +
                                   "\nTry 'quorvane --help' for more information.\n");
        }
        EXPECT_EQ(RunQuorvane({"--version"}, work.path(), {}, program).out, "Quorvane 0.1.0\n");
    }
    EXPECT_TRUE(quorvane::test::ListDir(work.path()).empty());
}

// The dynamic linker's own log of what each command loaded.
TEST(QuorvaneCommandLine, CommandsLoadNoWidgetGuiSvgOrGlLibrary) {
    TempDir work;
    TempDir logs;
    storage::SaveBytes(work / "names.nfo",
                       nfo::BuildNfoText(quorvane::test::WorkedExample()).view());
    // Besides --make-grf, help and version, the list has commands that end in a usage error, since
    // those paths must do without the window libraries too.
    const std::vector<std::vector<std::string>> commands = {
        {"--make-grf", "names.nfo"}, {"--help"}, {"--version"},
        {"--check-in-game"},         {"--play"}, {"-v"}};
    for (const std::vector<std::string>& args : commands) {
        SCOPED_TRACE(args[0]);
        // LD_DEBUG=libs makes the dynamic linker log its library searches, and LD_DEBUG_OUTPUT
        // sends that to files whose names end in the process ID. As that is not known beforehand,
        // the folder is listed.
        const ProcessRun run =
            RunQuorvane(args, work.path(), {"LD_DEBUG=libs", "LD_DEBUG_OUTPUT=" + logs / "ld"});
        // The commands end with different exit codes, so this asks only that there was a run with
        // a code of its own.
        EXPECT_NE(run.exitCode, -1);
        std::string loaded;
        for (const std::string& name : quorvane::test::ListDir(logs.path())) {
            loaded += ReadBytes(logs / name);
            // Removed after reading, so that the next command is judged by its own log alone.
            fs::remove(logs / name);
        }
        // The log is there and names what the program does need.
        EXPECT_NE(loaded.find("libQt6Core.so"), std::string::npos) << loaded;
        // The names are searched as parts of the log, so "libGL" also catches libGLX and
        // libGLdispatch, and "libQt6OpenGL" catches libQt6OpenGLWidgets.
        for (const char* library : {"libQt6Gui", "libQt6Widgets", "libQt6Svg", "libQt6OpenGL",
                                    "libGL", "libEGL", "libOpenGL", "libxcb"}) {
            EXPECT_EQ(loaded.find(library), std::string::npos) << library;
        }
    }
}

// Run by a user from a folder of another's (root's build folder), as an installed program,
// either program reads that user's own settings file, the same one, and none beside itself:
// the game's path the check reports comes from it.
TEST(QuorvaneCommandLine, BothProgramsReadTheUsersOwnSettingsFile) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "needs root, to run the built programs as another user";
    }
    TempDir work;
    TempDir config;
    // The other user has to enter both folders, one to read the NFO file and one to read the
    // settings.
    for (const std::string& folder : {work.path(), config.path()}) {
        ASSERT_EQ(::chmod(folder.c_str(), 0755), 0);
    }
    storage::SaveBytes(work / "names.nfo",
                       nfo::BuildNfoText(quorvane::test::WorkedExample()).view());
    // A path found nowhere else: when it turns up in the message, the settings file made here is
    // the one that was read. Its spaces must come through unchanged.
    const std::string game = "/nonexistent/the users own game";
    fs::create_directory(config / "quorvane");
    WriteBytes(config / "quorvane/quorvane.ini", "[Paths]\nGamePath=" + game + "\n");
    for (const std::string program : {QUORVANE_PROGRAM, QUORVANE_WINDOW_PROGRAM}) {
        SCOPED_TRACE(program);
        EXPECT_EQ(quorvane::test::AsUnprivileged([&] {
                      const ProcessRun run =
                          RunQuorvane({"--check-in-game", "names.nfo"}, work.path(),
                                      {"XDG_CONFIG_HOME=" + config.path()}, program);
                      return std::to_string(run.exitCode) + " " + run.err;
                  }),
                  "2 The game program \"" + game + "\" was not found or cannot be run.\n");
    }
    // A settings file named after the program and lying beside it would mean that the program's
    // folder was used in place of the user's.
    EXPECT_FALSE(fs::exists(std::string(QUORVANE_PROGRAM) + ".ini"));
}

}  // namespace
}  // namespace cli
