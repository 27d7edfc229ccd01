// The order of Windows' places for the game, and Steam's library list read from its text.
#include "grfbuild/game_folders.h"

#include <gtest/gtest.h>

namespace grfbuild {
namespace {

using Folders = std::vector<std::string>;

// Places are compared without regard to case, slash direction or a closing slash, but returned as
// first spelled: "d:/games/openttd" repeats "D:\\Games\\OpenTTD\\" and is dropped, while the first
// keeps its closing backslash.
TEST(WindowsGameFolders, InstallThenProgramFilesThenSteamEachOnce) {
    WindowsGamePlaces places;
    places.installFolders = {"D:\\Games\\OpenTTD\\", "", "d:/games/openttd"};
    // The empty entry must add nothing, not a bare "\\OpenTTD", and the closing backslash of the
    // last one must not be doubled when the game's name is joined on.
    places.programFiles = {"C:\\Program Files", "", "C:\\Program Files (x86)\\"};
    places.steamFolder = "c:/program files (x86)/steam";
    // The first library is the Steam folder itself in another spelling, so only E: adds a place.
    places.steamLibraries = {"C:\\Program Files (x86)\\Steam", "E:\\SteamLibrary"};
    EXPECT_EQ(WindowsGameFolders(places),
              (Folders{"D:\\Games\\OpenTTD\\", "C:\\Program Files\\OpenTTD",
                       "C:\\Program Files (x86)\\OpenTTD",
                       "c:/program files (x86)/steam\\steamapps\\common\\OpenTTD",
                       "E:\\SteamLibrary\\steamapps\\common\\OpenTTD"}));
    // An install folder that is one of the later places keeps its first place only.
    places.installFolders = {"C:\\PROGRAM FILES\\OpenTTD"};
    // This equals "C:\\Program Files\\OpenTTD", so that place is not listed again and the x86 one
    // moves up to index 1.
    EXPECT_EQ(WindowsGameFolders(places).at(0), "C:\\PROGRAM FILES\\OpenTTD");
    EXPECT_EQ(WindowsGameFolders(places).at(1), "C:\\Program Files (x86)\\OpenTTD");
    EXPECT_EQ(WindowsGameFolders({}), Folders{});
}

// A value cut off by the end of the text still counts, so the last path gives "H:\\Tw", while a
// "path" key followed by a brace gives nothing.
TEST(SteamLibraryFolders, ReadsBothFormsAndToleratesDamage) {
    const struct {
        const char* name;
        const char* text;
        Folders libraries;
    } cases[] = {
        {"newer form",
         "\"libraryfolders\"\n{\n\t\"0\"\n\t{\n\t\t\"path\"\t\t\"C:\\\\Program Files "
         "(x86)\\\\Steam\"\n"
         "\t\t\"label\"\t\t\"\"\n\t\t\"apps\"\n\t\t{\n\t\t\t\"1536610\"\t\t\"123\"\n\t\t}\n\t}\n"
         "\t\"1\"\n\t{\n\t\t\"path\"\t\t\"E:\\\\Steam \\\"Games\\\"\"\n\t}\n}\n",
         {"C:\\Program Files (x86)\\Steam", "E:\\Steam \"Games\""}},
        {"older form",
         "\"LibraryFolders\"\n{\n\t\"TimeNextStatsReport\"\t\t\"1600000000\"\n"
         "\t\"ContentStatsID\"\t\t\"-123\"\n\t\"1\"\t\t\"D:\\\\SteamLibrary\"\n}\n",
         {"D:\\SteamLibrary"}},
        {"comments, bare words, odd case",
         "// written by hand\nlibraryfolders { 0 { PATH \"F:\\\\Lib\" [$WIN32] } }",
         {"F:\\Lib"}},
        {"cut short",
         "\"libraryfolders\" { \"0\" { \"path\" \"G:\\\\One\" } \"1\" { \"path\" \"H:\\\\Tw",
         {"G:\\One", "H:\\Tw"}},
        {"not KeyValues", "}}} \"path\" { { \x01\xff", {}},
        {"empty", "", {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SteamLibraryFolders(c.text), c.libraries) << c.name;
    }
}

}  // namespace
}  // namespace grfbuild
