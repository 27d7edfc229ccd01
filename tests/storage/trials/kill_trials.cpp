// Kill trials, run by hand (scripts/kill-trials), not by CTest: kill -9 at random moments of
// saves and of restores of a safety copy, then what the next open would see. Prints the
// figures and ends with 1 when anything was lost or a stale copy was offered.
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "storage/replace_file.h"
#include "tests/support/test_support.h"

namespace {

namespace fs = std::filesystem;
using quorvane::test::ReadBytes;
using quorvane::test::WriteBytes;
using storage::SafetyCopy;

std::string Filled(char letter, std::size_t bytes) {
    std::string text;
    text.reserve(bytes);
    while (text.size() + 100 <= bytes) {
        text.append(98, letter);
        text += "\r\n";
    }
    return text;
}

struct timespec ModifiedAt(const std::string& path) {
    struct stat st {};
    ::stat(path.c_str(), &st);
    return st.st_mtim;
}

bool Same(const struct timespec& a, const struct timespec& b) {
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

// Runs body in a child, waits until the file starts to change (or for a random time when
// atChange is false), then a random pause of up to pauseMicros, and kills it with SIGKILL.
// False when the child ended on its own.
bool KillDuring(const std::string& path, const std::function<void()>& body, bool atChange,
                unsigned pauseMicros, std::mt19937& random) {
    const struct timespec before = ModifiedAt(path);
    const pid_t pid = ::fork();
    if (pid == 0) {
        try {
            body();
        } catch (...) {
            ::_exit(1);
        }
        ::_exit(0);
    }
    if (atChange) {
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (Same(ModifiedAt(path), before) && std::chrono::steady_clock::now() < limit) {
        }
    }
    std::this_thread::sleep_for(std::chrono::microseconds(random() % (pauseMicros + 1)));
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFSIGNALED(status);
}

struct Figures {
    int kills = 0;
    int damaged = 0;  // the file held neither whole content after the kill
    int repaired = 0;
    int lost = 0;   // damaged, and no copy of the content before
    int stale = 0;  // a copy offered for a whole file, or one that holds the wrong content
};

void Print(const char* what, const Figures& f) {
    std::printf(
        "%s: %d kills, %d left the file damaged, %d of those restored whole; lost %d, "
        "stale copies offered %d\n",
        what, f.kills, f.damaged, f.repaired, f.lost, f.stale);
}

// kill -9 during a run of saves that alternate two contents; half written in place (a hard
// link keeps the file), half replacing it.
Figures SaveTrials(int count, const std::string& dir, std::mt19937& random) {
    const std::string a = Filled('a', 4000000);
    const std::string b = Filled('b', 3000000);
    Figures figures;
    for (bool inPlace : {true, false}) {
        const std::string folder = dir + (inPlace ? "/in-place" : "/replacing");
        fs::create_directories(folder);
        const std::string path = folder + "/names.nfo";
        WriteBytes(path, a);
        if (inPlace) {
            fs::create_hard_link(path, folder + "/link.nfo");
        }
        for (int trial = 0; trial < count / 2; ++trial) {
            const bool startWithB = ReadBytes(path) != b;
            const bool killed = KillDuring(
                path,
                [&] {
                    for (bool useB = startWithB;; useB = !useB) {
                        storage::SaveBytes(path, useB ? b : a);
                    }
                },
                trial % 2 == 1, trial % 2 == 1 ? 300 : 60000, random);
            if (!killed) {
                std::printf("a save failed on its own\n");
                ++figures.lost;
                continue;
            }
            ++figures.kills;
            const std::string content = ReadBytes(path);
            const bool whole = content == a || content == b;
            const std::optional<SafetyCopy> copy = storage::FindSafetyCopy(path);
            if (whole) {
                figures.stale += copy ? 1 : 0;
                continue;
            }
            ++figures.damaged;
            if (!copy) {
                ++figures.lost;
                WriteBytes(path, a);
                continue;
            }
            const std::string kept = ReadBytes(copy->copyPath);
            if (kept != a && kept != b) {
                ++figures.stale;
            }
            storage::RestoreSafetyCopy(*copy);
            const std::string restored = ReadBytes(path);
            if (restored == kept && (restored == a || restored == b)) {
                ++figures.repaired;
            } else {
                ++figures.lost;
            }
        }
    }
    return figures;
}

// kill -9 while a copy is being put back: each trial first damages the file with a killed save
// in place, then kills the restore at a random moment after it starts to change the file.
Figures RestoreTrials(int count, const std::string& dir, std::mt19937& random) {
    const std::string old = Filled('o', 4000000);
    const std::string next = Filled('n', 4000000);
    const std::string folder = dir + "/restore";
    fs::create_directories(folder);
    const std::string path = folder + "/names.nfo";
    WriteBytes(path, old);
    fs::create_hard_link(path, folder + "/link.nfo");
    Figures figures;
    while (figures.kills < count) {
        if (ReadBytes(path) != old) {
            WriteBytes(path, old);
        }
        KillDuring(
            path, [&] { storage::SaveBytes(path, next); }, true, 2000, random);
        const std::optional<SafetyCopy> copy = storage::FindSafetyCopy(path);
        const std::string damaged = ReadBytes(path);
        if (damaged == old || damaged == next) {
            figures.stale += copy ? 1 : 0;
            continue;  // the save was not caught half-way: no restore to try
        }
        if (!copy) {
            ++figures.lost;
            continue;
        }
        KillDuring(
            path, [&] { storage::RestoreSafetyCopy(*copy); }, true, 300, random);
        ++figures.kills;
        const std::string content = ReadBytes(path);
        const std::optional<SafetyCopy> offered = storage::FindSafetyCopy(path);
        if (content == old) {
            figures.stale += offered ? 1 : 0;
            continue;
        }
        ++figures.damaged;
        if (!offered || ReadBytes(offered->copyPath) != old) {
            ++figures.lost;
            continue;
        }
        storage::RestoreSafetyCopy(*offered);
        if (ReadBytes(path) == old && !storage::FindSafetyCopy(path)) {
            ++figures.repaired;
        } else {
            ++figures.lost;
        }
    }
    return figures;
}

}  // namespace

int main(int argc, char** argv) {
    const int count = argc > 1 ? std::atoi(argv[1]) : 300;
    const quorvane::test::TempDir dir;
    quorvane::test::ScopedEnv cache("XDG_CACHE_HOME", dir / "cache");
    std::mt19937 random(argc > 2 ? static_cast<unsigned>(std::atoi(argv[2])) : 20270102u);
    const Figures saves = SaveTrials(count, dir.path(), random);
    Print("kill -9 during save", saves);
    const Figures restores = RestoreTrials(count, dir.path(), random);
    Print("kill -9 during restore", restores);
    const fs::path backup = dir / "cache/quorvane/backup";
    for (const char* name : {"in-place/names.nfo", "replacing/names.nfo", "restore/names.nfo"}) {
        storage::SaveBytes(dir / name, "last\r\n");
    }
    const auto left = fs::exists(backup)
                          ? std::distance(fs::directory_iterator(backup), fs::directory_iterator())
                          : 0;
    std::printf("copies left after a last good save of each file: %ld\n", static_cast<long>(left));
    return saves.lost + saves.stale + restores.lost + restores.stale + left == 0 ? 0 : 1;
}
