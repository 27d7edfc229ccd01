// The check's game script: its description for the game (game/quorvane-check/info.nut).
class QuorvaneCheck extends GSInfo {
    function GetAuthor() { return "Quorvane"; }
    function GetName() { return "QuorvaneCheck"; }
    function GetShortName() { return "QVCK"; }
    function GetDescription() { return "Logs the name of every engine the game offers"; }
    function GetVersion() { return 1; }
    function GetDate() { return "2026-01-01"; }
    function CreateInstance() { return "QuorvaneCheck"; }
    function GetAPIVersion() { return "13"; }
}
RegisterGS(QuorvaneCheck());
