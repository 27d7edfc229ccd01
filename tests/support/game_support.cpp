// Helpers of the tests that run the installed game: finding it, the add-on they run it on, and
// that add-on as GRFCodec encodes it.
#include "tests/support/game_support.h"

#include "grfbuild/game_run.h"
#include "nfo/error.h"
#include "nfo/nfo_writer.h"

namespace quorvane::test {

std::string InstalledGame() {
    try {
        return grfbuild::FindGame("");
    } catch (const nfo::Error&) {
        return "";
    }
}

nfo::NameSet RocketAndFerry(const std::string& description) {
    nfo::NameSet names;
    names.setClimate(nfo::Climate::Arctic);
    names.setFileId("QV");
    names.setDescription(description);
    names.setName(nfo::VehicleClass::Trains, 1, "Rocket");
    names.setName(nfo::VehicleClass::Ships, 10, "Ferry");
    return names;
}

std::string EncodeWithGrfcodec(const nfo::NameSet& names) {
    TempDir dir;
    WriteBytes(dir / "names.nfo", nfo::BuildNfoText(names).view());
    const std::string log = dir / "grfcodec.log";
    if (RunGrfcodec({"-e", "names.grf", "."}, dir.path(), log) != 0) {
        ADD_FAILURE() << "grfcodec failed: " << ReadBytesIfAny(log);
        return "";
    }
    return ReadBytes(dir / "names.grf");
}

}  // namespace quorvane::test
