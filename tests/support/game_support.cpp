// Helpers of the tests that run the installed game: finding it, the add-on they run it on, and
// that add-on as GRFCodec encodes it.
#include "tests/support/game_support.h"

#include <QProcess>
#include <QStandardPaths>

#include "grfbuild/game_run.h"
#include "nfo/error.h"
#include "nfo/nfo_writer.h"

namespace quorvane::test {

// Supplies what a test needs to run the real game: its path, a small name set, that set encoded by
// grfcodec, and a virtual screen. A missing game or display shows as an empty string, which the
// REQUIRE_ macros turn into a skip, while a failed encode also fails the test. PrivateDisplay owns
// the Xvfb process and the DISPLAY override together, so it must outlive the game started on it.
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
        // ADD_FAILURE records the failure without leaving the function, hence the explicit return.
        ADD_FAILURE() << "grfcodec failed: " << ReadBytesIfAny(log);
        return "";
    }
    return ReadBytes(dir / "names.grf");
}

struct PrivateDisplay::Server {
    QProcess process;
};

PrivateDisplay::PrivateDisplay() : server_(std::make_unique<Server>()) {
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (xvfb.isEmpty()) {
        return;
    }
    // The server takes a display number no other one holds and writes it out.
    QProcess& process = server_->process;
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(xvfb,
                  {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                   QStringLiteral("0"), QStringLiteral("1280x900x24"), QStringLiteral("-nolisten"),
                   QStringLiteral("tcp")});
    QByteArray number;
    // The number may arrive in pieces, so reading goes on to the newline; the loop also ends when
    // the server exits or stays silent for 60 seconds. The output "12" and a newline gives the
    // display ":12".
    while (!number.contains('\n') && process.waitForReadyRead(60000)) {
        number += process.readAllStandardOutput();
    }
    number = number.trimmed();
    if (number.isEmpty()) {
        return;
    }
    display_ = ":" + number.toStdString();
    env_ = std::make_unique<ScopedEnv>("DISPLAY", display_);
}

PrivateDisplay::~PrivateDisplay() {
    // DISPLAY goes back first, so that it does not name a server already killed.
    env_.reset();
    if (server_->process.state() != QProcess::NotRunning) {
        server_->process.kill();
        server_->process.waitForFinished(10000);
    }
}

}  // namespace quorvane::test
