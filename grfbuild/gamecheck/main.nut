// The check's game script: logs every engine the game offers, then sleeps until the game
// ends, as returning from Start counts as the script dying (game/quorvane-check/main.nut).
class QuorvaneCheck extends GSController {
    function Start() {
        GSLog.Info("quorvane-check begin");
        foreach (grf, _ in GSNewGRFList()) {
            GSLog.Info("quorvane-check add-on " + GSNewGRF.GetName(grf));
        }
        for (local id = 0; id < 256; id++) {
            if (GSEngine.IsValidEngine(id)) {
                GSLog.Info("quorvane-check engine " + id + " " + GSEngine.GetVehicleType(id) +
                           " " + GSEngine.GetName(id));
            } else {
                GSLog.Info("quorvane-check absent " + id);
            }
        }
        GSLog.Info("quorvane-check end");
        while (true) this.Sleep(1000);
    }
}
