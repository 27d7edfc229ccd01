<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>cannot start the window program &quot;%1&quot;: %2</source>
        <translation>Das Fensterprogramm „%1“ kann nicht gestartet werden: %2</translation>
    </message>
    <message>
        <source>cannot start the program &quot;%1&quot;: %2</source>
        <translation>Das Programm „%1“ kann nicht gestartet werden: %2</translation>
    </message>
    <message>
        <source>--interface-language needs a language code, such as de or pt_BR</source>
        <translation>--interface-language braucht einen Sprachcode wie de oder pt_BR</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>Unbekannte Option „%1“</translation>
    </message>
    <message>
        <source>--make-grf needs the NFO file to encode</source>
        <translation>--make-grf braucht die zu kodierende NFO-Datei</translation>
    </message>
    <message>
        <source>--make-grf takes an NFO file and a GRF file, no more</source>
        <translation>--make-grf nimmt eine NFO-Datei und eine GRF-Datei, nicht mehr</translation>
    </message>
    <message>
        <source>only one NFO file can be opened</source>
        <translation>Es kann nur eine NFO-Datei geöffnet werden</translation>
    </message>
    <message>
        <source>%1:%2: warning: %3</source>
        <extracomment>As compilers say it, so that editors find the line: FILE:LINE: warning: TEXT</extracomment>
        <translation>%1:%2: Warnung: %3</translation>
    </message>
    <message>
        <source>%1: warning: %2 more warnings not shown</source>
        <translation>%1: Warnung: %2 weitere Warnungen nicht angezeigt</translation>
    </message>
    <message>
        <source>%1:%2: error: %3</source>
        <extracomment>As compilers say it, so that editors find the line: FILE:LINE: error: TEXT</extracomment>
        <translation>%1:%2: Fehler: %3</translation>
    </message>
    <message>
        <source>Try &apos;quorvane --help&apos; for more information.</source>
        <translation>„quorvane --help“ gibt weitere Informationen.</translation>
    </message>
    <message>
        <source>Usage: quorvane [FILE.nfo|FILE.grf]
       quorvane --make-grf NAME.nfo [OUT.grf]
       quorvane --check-in-game NAME.nfo|NAME.grf [CLIMATE] [--language NAME]
       quorvane --play NAME.nfo [CLIMATE] [--language NAME]

Edits replacement names of TTD&apos;s original vehicles and saves them as an NFO
file, the text form of a GRF add-on.

  FILE.nfo             open this NFO file in the window
  FILE.grf             open this add-on&apos;s GRF in the window, to save it as NFO
  --make-grf NAME.nfo [OUT.grf]
                       encode NAME.nfo into OUT.grf (NAME.grf beside it when
                       not given) with the built-in encoder, without a window;
                       warnings go to standard error
  --check-in-game NAME.nfo|NAME.grf [CLIMATE]
                       run the installed game on the add-on and list what it
                       shows for each vehicle; CLIMATE is temperate, arctic,
                       tropical, toyland or all; --language russian runs the
                       game in that language and compares what its players
                       see, --language all each language the file has names in
  --play NAME.nfo [CLIMATE] [--language NAME]
                       start the installed game in a window with a new game in
                       CLIMATE (the file&apos;s own when not given) and the add-on
                       active, in a game folder of its own, speaking the language
                       of NAME (its language file, such as russian); returns
                       once the game runs (0), 1 when it could not be started
  --interface-language CODE
                       the program&apos;s own texts in that language (such as de or
                       pt_BR) instead of the system&apos;s
  -h, --help           show this help and exit
  --version            show the version and exit

Exit status of --make-grf: 0 when the GRF file is written, 1 when it is not,
2 for a wrong command line.
</source>
        <translation>Aufruf: quorvane [DATEI.nfo|DATEI.grf]
        quorvane --make-grf NAME.nfo [AUSGABE.grf]
        quorvane --check-in-game NAME.nfo|NAME.grf [KLIMA] [--language NAME]
        quorvane --play NAME.nfo [KLIMA] [--language NAME]

Bearbeitet Ersatznamen der Originalfahrzeuge von TTD und speichert sie als
NFO-Datei, die Textform eines GRF-Add-ons (NewGRF).

  DATEI.nfo            diese NFO-Datei im Fenster öffnen
  DATEI.grf            das GRF dieses NewGRF im Fenster öffnen, um es als NFO
                       zu speichern
  --make-grf NAME.nfo [AUSGABE.grf]
                       NAME.nfo mit dem eingebauten Encoder ohne Fenster in
                       AUSGABE.grf kodieren (ohne Angabe NAME.grf daneben);
                       Warnungen gehen an die Standardfehlerausgabe
  --check-in-game NAME.nfo|NAME.grf [KLIMA]
                       das installierte Spiel mit dem NewGRF starten und
                       auflisten, was es für jedes Fahrzeug anzeigt; KLIMA ist
                       temperate, arctic, tropical, toyland oder all;
                       --language russian startet das Spiel in dieser Sprache
                       und vergleicht, was seine Spieler sehen, --language all
                       jede Sprache, für die die Datei Namen hat
  --play NAME.nfo [KLIMA] [--language NAME]
                       das installierte Spiel in einem Fenster starten, mit
                       einem neuen Spiel in KLIMA (ohne Angabe dem der Datei)
                       und aktivem NewGRF, in einem eigenen Spielordner, in der
                       Sprache NAME (ihre Sprachdatei, etwa russian); kehrt
                       zurück, sobald das Spiel läuft (0), 1, wenn es nicht
                       gestartet werden konnte
  -h, --help           diese Hilfe anzeigen und beenden
  --version            die Version anzeigen und beenden

Rückgabewert von --make-grf: 0, wenn die GRF-Datei geschrieben ist, 1, wenn
nicht, 2 bei einer falschen Befehlszeile.
</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Vehicle Name Editor</source>
        <extracomment>The desktop entry&apos;s GenericName: what kind of program Quorvane is, in a few words.</extracomment>
        <translation>Fahrzeugnamen-Editor</translation>
    </message>
    <message>
        <source>Give TTD&apos;s original vehicles new names and write them as an NFO add-on for GRFCodec</source>
        <extracomment>The desktop entry&apos;s Comment, shown as the program&apos;s tooltip in menus.</extracomment>
        <translation>Den Originalfahrzeugen von TTD neue Namen geben und sie als NewGRF im NFO-Format für GRFCodec schreiben</translation>
    </message>
</context>
<context>
    <name>EditHistory</name>
    <message>
        <source>Change climate</source>
        <translation>Klima ändern</translation>
    </message>
</context>
<context>
    <name>ErrorBox</name>
    <message>
        <source>An unexpected error occurred</source>
        <translation>Ein unerwarteter Fehler ist aufgetreten</translation>
    </message>
    <message>
        <source>There is not enough memory to complete this operation</source>
        <translation>Für diesen Vorgang ist nicht genügend Speicher vorhanden</translation>
    </message>
    <message>
        <source>.</source>
        <extracomment>The mark added to end an error message that has none of its own; in a language that ends a sentence otherwise (Chinese and Japanese &quot;。&quot;), that mark.</extracomment>
        <translation>.</translation>
    </message>
</context>
<context>
    <name>GameWords</name>
    <message>
        <source>%1, %2</source>
        <extracomment>Two or more of the game&apos;s climates in a list, before the last one.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>The last of the game&apos;s climates in a list.</extracomment>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>All climates</source>
        <translation>Alle Klimazonen</translation>
    </message>
</context>
<context>
    <name>GridClipboard</name>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>%1 of %2 lines does not fit</source>
        <translation>%1 von %2 Zeilen passt nicht</translation>
    </message>
    <message>
        <source>%1 of %2 lines do not fit</source>
        <translation>%1 von %2 Zeilen passen nicht</translation>
    </message>
    <message>
        <source>Nothing was pasted: %1 below row %3; the last row is %4.</source>
        <translation>Nichts eingefügt: %1 unterhalb von Zeile %3; die letzte Zeile ist %4.</translation>
    </message>
    <message>
        <source>Nothing was pasted: line %1, character %2: %3</source>
        <translation>Nichts eingefügt: Zeile %1, Zeichen %2: %3</translation>
    </message>
    <message>
        <source>The first line, &quot;%1&quot;, was left out: it does not fit the lines below it, as a heading does not. The other lines were pasted.</source>
        <translation>Die erste Zeile, „%1“, wurde weggelassen: Sie passt nicht zu den Zeilen darunter, wie eine Überschrift. Die anderen Zeilen wurden eingefügt.</translation>
    </message>
</context>
<context>
    <name>LanguageNames</name>
    <message>
        <source>Language 0x%1</source>
        <translation>Sprache 0x%1</translation>
    </message>
    <message>
        <source>All languages</source>
        <translation>Alle Sprachen</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>all languages</source>
        <translation>alle Sprachen</translation>
    </message>
</context>
<context>
    <name>NameCellDelegate</name>
    <message>
        <source>A name edited in its cell holds at most %L1 characters: no GRF can hold a longer one.</source>
        <translation>Ein in seiner Zelle bearbeiteter Name hat höchstens %L1 Zeichen: Ein längerer passt in kein GRF.</translation>
    </message>
</context>
<context>
    <name>TextBinding</name>
    <message>
        <source>NUL (%1) cannot be stored in an NFO file.</source>
        <translation>NUL (%1) kann nicht in einer NFO-Datei gespeichert werden.</translation>
    </message>
    <message>
        <source>%1 is half of a character and cannot be stored in an NFO file.</source>
        <translation>%1 ist ein halbes Zeichen und kann nicht in einer NFO-Datei gespeichert werden.</translation>
    </message>
    <message>
        <source>“%1” (%2) cannot be part of the file ID; only Latin-1 characters can.</source>
        <translation>„%1“ (%2) kann nicht Teil der Datei-ID sein; nur Latin-1-Zeichen sind möglich.</translation>
    </message>
    <message>
        <source>“%1” (%2) cannot be stored in an NFO file.</source>
        <translation>„%1“ (%2) kann nicht in einer NFO-Datei gespeichert werden.</translation>
    </message>
    <message>
        <source>Store as Unicode text</source>
        <translation>Als Unicode-Text speichern</translation>
    </message>
    <message>
        <source>Store as 8-bit text</source>
        <translation>Als 8-Bit-Text speichern</translation>
    </message>
</context>
<context>
    <name>VehicleHints</name>
    <message>
        <source>This text is the Unicode marker (C3 9E) alone: %1.</source>
        <translation>Dieser Text ist nur die Unicode-Kennung (C3 9E): %1.</translation>
    </message>
    <message>
        <source>Its bytes begin with the Unicode marker (C3 9E), but the rest is not valid UTF-8: %1.</source>
        <translation>Die Bytes beginnen mit der Unicode-Kennung (C3 9E), der Rest ist aber kein gültiges UTF-8: %1.</translation>
    </message>
    <message>
        <source>“%1” (%2) is %3.</source>
        <translation>„%1“ (%2) ist %3.</translation>
    </message>
    <message>
        <source>Character %1 is %2.</source>
        <translation>Zeichen %1 ist %2.</translation>
    </message>
    <message>
        <source>Byte %1 is %2.</source>
        <translation>Byte %1 ist %2.</translation>
    </message>
    <message>
        <source>Offered in %1.</source>
        <translation>Verfügbar: %1.</translation>
    </message>
    <message>
        <source>Not offered in %1: players in this climate will not see the name.</source>
        <translation>Nicht verfügbar: %1 – Spieler in diesem Klima sehen den Namen nicht.</translation>
    </message>
    <message>
        <source>The game will not print every character here as typed:</source>
        <translation>Das Spiel zeigt hier nicht jedes Zeichen so an, wie es eingegeben wurde:</translation>
    </message>
    <message>
        <source>The game&apos;s own sprite font has no letters beyond Latin-1: players see &quot;?&quot; for the others here (Cyrillic, for example) unless they set a TrueType font that has them in openttd.cfg (small_font, medium_font and large_font), or play a game version that ships such fonts (OpenTTD 14 and later, for Latin, Greek and Cyrillic).</source>
        <translation>Die eigene Sprite-Schriftart des Spiels hat keine Buchstaben außerhalb von Latin-1: Spieler sehen hier für die anderen „?“ (zum Beispiel für Kyrillisch), außer sie stellen in openttd.cfg eine TrueType-Schriftart ein, die sie enthält (small_font, medium_font und large_font), oder spielen eine Spielversion, die solche Schriftarten mitbringt (OpenTTD 14 und neuer, für Lateinisch, Griechisch und Kyrillisch).</translation>
    </message>
    <message>
        <source>Some names have letters beyond Latin-1, which the game&apos;s own sprite font lacks: players see &quot;?&quot; for them unless they set a TrueType font that has them in openttd.cfg (small_font, medium_font and large_font), or play a game version that ships such fonts (OpenTTD 14 and later, for Latin, Greek and Cyrillic).</source>
        <translation>Einige Namen haben Buchstaben außerhalb von Latin-1, die der eigenen Sprite-Schriftart des Spiels fehlen: Spieler sehen dafür „?“, außer sie stellen in openttd.cfg eine TrueType-Schriftart ein, die sie enthält (small_font, medium_font und large_font), oder spielen eine Spielversion, die solche Schriftarten mitbringt (OpenTTD 14 und neuer, für Lateinisch, Griechisch und Kyrillisch).</translation>
    </message>
</context>
<context>
    <name>app</name>
    <message>
        <source>The file &quot;%1&quot; is neither an .nfo nor a .grf file.</source>
        <translation>Die Datei „%1“ ist weder eine .nfo- noch eine .grf-Datei.</translation>
    </message>
    <message>
        <source>Unknown climate &quot;%1&quot;; use temperate, arctic, tropical, toyland or all.</source>
        <translation>Unbekanntes Klima „%1“; möglich sind temperate, arctic, tropical, toyland oder all.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not an .nfo file.</source>
        <translation>Die Datei „%1“ ist keine .nfo-Datei.</translation>
    </message>
    <message>
        <source>Unknown climate &quot;%1&quot;; use temperate, arctic, tropical or toyland.</source>
        <translation>Unbekanntes Klima „%1“; möglich sind temperate, arctic, tropical oder toyland.</translation>
    </message>
    <message>
        <source>The game ended as soon as it started.</source>
        <translation>Das Spiel wurde gleich nach dem Start beendet.</translation>
    </message>
    <message>
        <source>The game ended as soon as it started: %1</source>
        <translation>Das Spiel wurde gleich nach dem Start beendet: %1</translation>
    </message>
    <message>
        <source>The game runs as process %1.</source>
        <translation>Das Spiel läuft als Prozess %1.</translation>
    </message>
    <message>
        <source>Its folder &quot;%1&quot; is removed when Quorvane next starts after the game has ended.</source>
        <translation>Sein Ordner „%1“ wird entfernt, wenn Quorvane nach dem Ende des Spiels das nächste Mal startet.</translation>
    </message>
    <message>
        <source>Usage: quorvane --play NAME.nfo [temperate|arctic|tropical|toyland] [--language NAME|all]</source>
        <translation>Aufruf: quorvane --play NAME.nfo [temperate|arctic|tropical|toyland] [--language NAME|all]</translation>
    </message>
    <message>
        <source>Unknown language &quot;%1&quot;; use the name of one of the game&apos;s language files, such as russian, or all.</source>
        <translation>Unbekannte Sprache „%1“; geben Sie den Namen einer Sprachdatei des Spiels an, etwa russian, oder all.</translation>
    </message>
    <message>
        <source>Usage: quorvane --check-in-game NAME.nfo|NAME.grf [temperate|arctic|tropical|toyland|all] [--language LANGUAGE|all]</source>
        <translation>Aufruf: quorvane --check-in-game NAME.nfo|NAME.grf [temperate|arctic|tropical|toyland|all] [--language SPRACHE|all]</translation>
    </message>
    <message>
        <source>Unknown language &quot;%1&quot;; use the name of one of the game&apos;s language files, such as russian or english_US, or all.</source>
        <translation>Unbekannte Sprache „%1“; geben Sie den Namen einer Sprachdatei des Spiels an, etwa russian oder english_US, oder all.</translation>
    </message>
    <message>
        <source>The names in %1 are not checked: the game has no such language.</source>
        <translation>Die Namen für %1 werden nicht geprüft: Das Spiel hat keine solche Sprache.</translation>
    </message>
</context>
<context>
    <name>app::Document</name>
    <message>
        <source>Quorvane</source>
        <translation>Quorvane</translation>
    </message>
    <message>
        <source>%1%2 - Quorvane</source>
        <translation>%1%2 - Quorvane</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
</context>
<context>
    <name>app::DocumentCommands</name>
    <message>
        <source>Save changes to %1?</source>
        <translation>Änderungen an %1 speichern?</translation>
    </message>
    <message>
        <source>Save changes?</source>
        <translation>Änderungen speichern?</translation>
    </message>
    <message>
        <source>Save changes to %1 first?</source>
        <translation>Änderungen an %1 zuerst speichern?</translation>
    </message>
    <message>
        <source>Save changes first?</source>
        <translation>Änderungen zuerst speichern?</translation>
    </message>
    <message>
        <source>Continue without saving</source>
        <translation>Ohne Speichern fortfahren</translation>
    </message>
    <message>
        <source>%1
The folder does not exist.</source>
        <translation>%1
Der Ordner existiert nicht.</translation>
    </message>
    <message>
        <source>%1
This file does not exist.
Do you want to create it?</source>
        <translation>%1
Diese Datei existiert nicht.
Möchten Sie sie erstellen?</translation>
    </message>
    <message>
        <source>No recent files</source>
        <translation>Keine zuletzt verwendeten Dateien</translation>
    </message>
    <message>
        <source>%1
This file no longer exists; it has been taken off the recent files.</source>
        <translation>%1
Diese Datei existiert nicht mehr; sie wurde aus den zuletzt verwendeten Dateien entfernt.</translation>
    </message>
    <message>
        <source>A save of %1 started %2 did not finish. What the file held before it is kept in &quot;%3&quot;.
Put that back into the file instead of saving?</source>
        <translation>Ein am %2 begonnenes Speichern von %1 wurde nicht abgeschlossen. Der vorherige Inhalt der Datei ist in „%3“ erhalten.
Diesen wiederherstellen, statt zu speichern?</translation>
    </message>
    <message>
        <source>A save of %1 started %2 did not finish. What the file held before it is kept in &quot;%3&quot;.
Put that back into the file before opening it?</source>
        <translation>Ein am %2 begonnenes Speichern von %1 wurde nicht abgeschlossen. Der vorherige Inhalt der Datei ist in „%3“ erhalten.
Diesen vor dem Öffnen wiederherstellen?</translation>
    </message>
    <message>
        <source>%1 was changed by another program. Reload it, or overwrite it?</source>
        <translation>%1 wurde von einem anderen Programm geändert. Neu laden oder überschreiben?</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Neu laden</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Überschreiben</translation>
    </message>
    <message>
        <source>An NFO without their image files cannot hold the real sprites of %1 (%2 real sprites). Go on without them?</source>
        <translation>Eine NFO ohne ihre Bilddateien kann die Real-Sprites von %1 nicht enthalten (%2 Real-Sprites). Ohne die Sprites fortfahren?</translation>
    </message>
    <message>
        <source>Go on without them</source>
        <translation>Ohne die Sprites fortfahren</translation>
    </message>
    <message>
        <source>%1 was not read completely: saving replaces %2 lines that Quorvane does not keep, the first of them line %3: &quot;%4&quot;. Save anyway?</source>
        <translation>%1 wurde nicht vollständig gelesen: Beim Speichern werden %2 Zeilen ersetzt, die Quorvane nicht behält, die erste davon Zeile %3: „%4“. Trotzdem speichern?</translation>
    </message>
    <message>
        <source>%1 was not read completely: the NFO saved from it leaves out %2 of its lines that Quorvane does not keep. Save anyway?</source>
        <translation>%1 wurde nicht vollständig gelesen: Der daraus gespeicherten NFO fehlen %2 seiner Zeilen, die Quorvane nicht behält. Trotzdem speichern?</translation>
    </message>
    <message>
        <source>Saving %1:
%2
Save anyway?</source>
        <translation>%1 speichern:
%2
Trotzdem speichern?</translation>
    </message>
    <message>
        <source>Line %1 counts the sprites after it, and a sprite is added or taken out among them: Quorvane cannot tell whether that count should change, and leaves it as it is.</source>
        <translation>Zeile %1 zählt die Sprites nach ihr, und unter diesen wird ein Sprite hinzugefügt oder entfernt: Quorvane kann nicht erkennen, ob sich diese Anzahl ändern soll, und lässt sie, wie sie ist.</translation>
    </message>
    <message>
        <source>The file has labels (action 10), so the count of a skip may be a label&apos;s number: Quorvane leaves the counts of its skips as they are.</source>
        <translation>Die Datei hat Labels (Action 10), daher kann die Anzahl eines Sprungs die Nummer eines Labels sein: Quorvane lässt die Anzahlen ihrer Sprünge, wie sie sind.</translation>
    </message>
    <message>
        <source>The skip in line %1 would have to cover %2 sprites, more than the 255 it can count: its count is left as it is.</source>
        <translation>Der Sprung in Zeile %1 müsste %2 Sprites umfassen, mehr als die 255, die er zählen kann: Seine Anzahl bleibt, wie sie ist.</translation>
    </message>
    <message>
        <source>The file&apos;s GRF version holds no names in language 0x%1: they are not saved.</source>
        <translation>Die GRF-Version der Datei kennt keine Namen in Sprache 0x%1: Sie werden nicht gespeichert.</translation>
    </message>
    <message>
        <source>The climate condition in line %1 is in a form of the file&apos;s own: saving rewrites it as Quorvane writes it.</source>
        <translation>Die Klimabedingung in Zeile %1 hat eine eigene Form der Datei: Beim Speichern wird sie so neu geschrieben, wie Quorvane sie schreibt.</translation>
    </message>
    <message>
        <source>Names in a language that only GRF version %1 holds make the file one of version %1: every player sees the same names, but the file&apos;s other sprites may mean something else to the game in that version.</source>
        <translation>Namen in einer Sprache, die nur GRF-Version %1 kennt, machen die Datei zu einer der Version %1: Jeder Spieler sieht dieselben Namen, aber die anderen Sprites der Datei können für das Spiel in dieser Version etwas anderes bedeuten.</translation>
    </message>
    <message>
        <source>An NFO without its image file cannot hold the real sprite of %1 (1 real sprite). Go on without it?</source>
        <translation>Ohne seine Bilddatei kann eine NFO das Real-Sprite von %1 nicht enthalten (1 Real-Sprite). Ohne das Sprite fortfahren?</translation>
    </message>
    <message>
        <source>Go on without it</source>
        <translation>Ohne das Sprite fortfahren</translation>
    </message>
</context>
<context>
    <name>app::EditHistory</name>
    <message>
        <source>Edit name</source>
        <translation>Name bearbeiten</translation>
    </message>
    <message>
        <source>Typing</source>
        <translation>Eingabe</translation>
    </message>
</context>
<context>
    <name>app::FindBar</name>
    <message>
        <source>Find:</source>
        <translation>Suchen:</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Vorheriger</translation>
    </message>
    <message>
        <source>Previous match (Shift+F3)</source>
        <translation>Vorheriger Treffer (Umschalt+F3)</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Nächster</translation>
    </message>
    <message>
        <source>Next match (F3)</source>
        <translation>Nächster Treffer (F3)</translation>
    </message>
    <message>
        <source>Close (Esc)</source>
        <translation>Schließen (Esc)</translation>
    </message>
    <message>
        <source>Replace with:</source>
        <translation>Ersetzen durch:</translation>
    </message>
    <message>
        <source>in</source>
        <translation>in</translation>
    </message>
    <message>
        <source>All tabs</source>
        <translation>Alle Registerkarten</translation>
    </message>
    <message>
        <source>Replace all</source>
        <translation>Alle ersetzen</translation>
    </message>
    <message>
        <source>Every language</source>
        <translation>Alle Sprachen</translation>
    </message>
    <message>
        <source>Find and replace in the names of every language, not only in the one shown</source>
        <translation>In den Namen aller Sprachen suchen und ersetzen, nicht nur in der angezeigten</translation>
    </message>
</context>
<context>
    <name>app::FindCommands</name>
    <message>
        <source>No matches</source>
        <translation>Keine Treffer</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>1 match</source>
        <translation>1 Treffer</translation>
    </message>
    <message>
        <source>%1 matches</source>
        <translation>%1 Treffer</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>No name changed</source>
        <translation>Kein Name geändert</translation>
    </message>
    <message>
        <source>1 name changed</source>
        <translation>1 Name geändert</translation>
    </message>
    <message>
        <source>%1 names changed</source>
        <translation>%1 Namen geändert</translation>
    </message>
</context>
<context>
    <name>app::GameCheckDialog</name>
    <message>
        <source>Check in game</source>
        <translation>Im Spiel prüfen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Running the game in %1 (%2 of %3)...</source>
        <translation>Das Spiel läuft: %1 (%2 von %3)...</translation>
    </message>
    <message>
        <source>The check was cancelled.</source>
        <translation>Die Prüfung wurde abgebrochen.</translation>
    </message>
    <message>
        <source>The check could not be finished.</source>
        <translation>Die Prüfung konnte nicht abgeschlossen werden.</translation>
    </message>
    <message>
        <source>The game shows the names as typed.</source>
        <translation>Das Spiel zeigt die Namen wie eingegeben.</translation>
    </message>
    <message>
        <source>The game does not show every name as typed.</source>
        <translation>Das Spiel zeigt nicht jeden Namen wie eingegeben.</translation>
    </message>
</context>
<context>
    <name>app::GameCheckModel</name>
    <message>
        <source>The game shows something else than was typed</source>
        <translation>Das Spiel zeigt etwas anderes als eingegeben</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nein</translation>
    </message>
    <message>
        <source>Climate</source>
        <translation>Klima</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Klasse</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Name typed</source>
        <translation>Eingegebener Name</translation>
    </message>
    <message>
        <source>Name in the game</source>
        <translation>Name im Spiel</translation>
    </message>
    <message>
        <source>Offered</source>
        <translation>Verfügbar</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
</context>
<context>
    <name>app::GamePlays</name>
    <message>
        <source>The game ended as soon as it started.</source>
        <translation>Das Spiel wurde gleich nach dem Start beendet.</translation>
    </message>
    <message>
        <source>The game ended as soon as it started: %1</source>
        <translation>Das Spiel wurde gleich nach dem Start beendet: %1</translation>
    </message>
</context>
<context>
    <name>app::GrfCommands</name>
    <message>
        <source>There is no NFO file to encode yet: create or select one, then save the names</source>
        <translation>Es gibt noch keine NFO-Datei zum Kodieren: Erstellen oder wählen Sie eine und speichern Sie dann die Namen</translation>
    </message>
    <message>
        <source>There is no NFO file to check yet: create or select one, then save the names</source>
        <translation>Es gibt noch keine NFO-Datei zum Prüfen: Erstellen oder wählen Sie eine und speichern Sie dann die Namen</translation>
    </message>
    <message>
        <source>Choose the game&apos;s program file now?</source>
        <translation>Jetzt die Programmdatei des Spiels wählen?</translation>
    </message>
    <message>
        <source>There is no NFO file to try yet: create or select one, then save the names</source>
        <translation>Es gibt noch keine NFO-Datei zum Testen: Erstellen oder wählen Sie eine und speichern Sie dann die Namen</translation>
    </message>
    <message>
        <source>%1 holds %2 real sprites, which the NFO does not hold: making the GRF replaces it without them. Replace it?</source>
        <translation>%1 enthält %2 Real-Sprites, die die NFO nicht enthält: Beim Erstellen des GRF wird es ohne sie ersetzt. Ersetzen?</translation>
    </message>
    <message>
        <source>Replace it</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>%1 holds 1 real sprite, which the NFO does not hold: making the GRF replaces it without it. Replace it?</source>
        <translation>%1 enthält 1 Real-Sprite, das die NFO nicht enthält: Beim Erstellen des GRF wird es ohne dieses ersetzt. Ersetzen?</translation>
    </message>
</context>
<context>
    <name>app::GrfReportDialog</name>
    <message>
        <source>Make GRF</source>
        <translation>GRF erstellen</translation>
    </message>
    <message>
        <source>GRF file written: %1
%2 sprites, %3 names, %4 bytes.</source>
        <translation>GRF-Datei geschrieben: %1
%2 Sprites, %3 Namen, %4 Bytes.</translation>
    </message>
    <message>
        <source>1 warning; the bytes found are encoded:</source>
        <translation>1 Warnung; die vorgefundenen Bytes werden kodiert:</translation>
    </message>
    <message>
        <source>%1 warnings; the bytes found are encoded:</source>
        <translation>%1 Warnungen; die vorgefundenen Bytes werden kodiert:</translation>
    </message>
    <message>
        <source>... and %1 more.</source>
        <translation>... und %1 weitere.</translation>
    </message>
    <message>
        <source>Copy to the game&apos;s NewGRF folder</source>
        <translation>In den NewGRF-Ordner des Spiels kopieren</translation>
    </message>
    <message>
        <source>Change folder...</source>
        <translation>Ordner ändern...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>The game&apos;s NewGRF folder: %1</source>
        <translation>NewGRF-Ordner des Spiels: %1</translation>
    </message>
    <message>
        <source>The game reads add-ons from %1 folders; the copy asks which one.</source>
        <translation>Das Spiel liest NewGRFs aus %1 Ordnern; beim Kopieren wird gefragt, in welchen.</translation>
    </message>
    <message>
        <source>The game&apos;s NewGRF folder</source>
        <translation>NewGRF-Ordner des Spiels</translation>
    </message>
    <message>
        <source>The game reads add-ons from each of these folders. Copy to:</source>
        <translation>Das Spiel liest NewGRFs aus jedem dieser Ordner. Kopieren nach:</translation>
    </message>
    <message>
        <source>%1 in %2 is a link to %3. Replace the link with the new GRF?</source>
        <translation>%1 in %2 ist eine Verknüpfung auf %3. Die Verknüpfung durch das neue GRF ersetzen?</translation>
    </message>
    <message>
        <source>%1 is already in %2. Replace it?</source>
        <translation>%1 ist bereits in %2. Ersetzen?</translation>
    </message>
    <message>
        <source>Copied to %1.</source>
        <translation>Nach %1 kopiert.</translation>
    </message>
</context>
<context>
    <name>app::GridCommands</name>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Clear grids</source>
        <translation>Tabellen leeren</translation>
    </message>
    <message>
        <source>Clear only the names for all languages, or the names in every language?</source>
        <translation>Nur die Namen für alle Sprachen leeren oder die Namen in jeder Sprache?</translation>
    </message>
    <message>
        <source>Clear only the names in %1, or the names in every language?</source>
        <translation>Nur die Namen in %1 leeren oder die Namen in jeder Sprache?</translation>
    </message>
    <message>
        <source>Only for all languages</source>
        <translation>Nur für alle Sprachen</translation>
    </message>
    <message>
        <source>Only %1</source>
        <translation>Nur %1</translation>
    </message>
    <message>
        <source>Every language</source>
        <translation>Alle Sprachen</translation>
    </message>
</context>
<context>
    <name>app::HeaderBinding</name>
    <message>
        <source>The file ID is empty: the file was saved with the GRF ID &quot;0000&quot;, which other add-ons may have too, and two add-ons with the same GRF ID cannot be used together. Type four characters of your own.</source>
        <translation>Die Datei-ID ist leer: Die Datei wurde mit der GRF-ID „0000“ gespeichert, die auch andere NewGRFs haben können, und zwei NewGRFs mit derselben GRF-ID können nicht zusammen verwendet werden. Geben Sie vier eigene Zeichen ein.</translation>
    </message>
    <message>
        <source>The description is empty: the file was saved without one, so the add-on has no name in the game&apos;s list of NewGRFs.</source>
        <translation>Die Beschreibung ist leer: Die Datei wurde ohne gespeichert, daher hat das NewGRF keinen Namen in der NewGRF-Liste des Spiels.</translation>
    </message>
    <message>
        <source>The climate condition in line %1 is in a form of the file&apos;s own, which Quorvane keeps as it is. Choosing a climate rewrites it as Quorvane writes it when the file is saved. Choose &quot;%2&quot;?</source>
        <translation>Die Klimabedingung in Zeile %1 hat eine eigene Form der Datei, die Quorvane so lässt, wie sie ist. Wenn Sie ein Klima wählen, wird sie beim Speichern der Datei so neu geschrieben, wie Quorvane sie schreibt. „%2“ wählen?</translation>
    </message>
    <message>
        <source>As in the file</source>
        <translation>Wie in der Datei</translation>
    </message>
</context>
<context>
    <name>app::LanguageChoice</name>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
</context>
<context>
    <name>app::NameGridView</name>
    <message>
        <source>This name is %L1 bytes long: no GRF can hold a name this long. It is not opened for editing in its cell, which takes names up to the %L2 bytes a GRF can hold. To replace it, type over it or paste another name; Delete clears it.</source>
        <translation>Dieser Name ist %L1 Bytes lang: So einen langen Namen kann kein GRF aufnehmen. Er wird nicht in seiner Zelle zum Bearbeiten geöffnet, die Namen bis zu den %L2 Bytes aufnimmt, die ein GRF fassen kann. Um ihn zu ersetzen, überschreiben Sie ihn oder fügen Sie einen anderen Namen ein; Entf leert ihn.</translation>
    </message>
</context>
<context>
    <name>app::NameTableModel</name>
    <message>
        <source>This name is %L1 bytes long: no GRF can hold a name this long.</source>
        <translation>Dieser Name ist %L1 Bytes lang: So einen langen Namen kann kein GRF aufnehmen.</translation>
    </message>
    <message>
        <source>%1 of %2 names entered</source>
        <translation>%1 von %2 Namen eingegeben</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Vehicle Name</source>
        <translation>Fahrzeugname</translation>
    </message>
    <message>
        <source>Change of text form</source>
        <translation>Textform ändern</translation>
    </message>
    <message>
        <source>No name in %1: its players see the name for all languages.</source>
        <translation>Kein Name für %1: Spieler dieser Sprache sehen den Namen für alle Sprachen.</translation>
    </message>
    <message>
        <source>No name in %1: its players see the name in %2.</source>
        <translation>Kein Name für %1: Spieler dieser Sprache sehen den Namen für %2.</translation>
    </message>
    <message>
        <source>No name in %1: its players see the game&apos;s own name.</source>
        <translation>Kein Name für %1: Spieler dieser Sprache sehen den eigenen Namen des Spiels.</translation>
    </message>
</context>
<context>
    <name>app::TAboutForm</name>
    <message>
        <source>About this program</source>
        <translation>Über dieses Programm</translation>
    </message>
    <message>
        <source>Version %1, released %2</source>
        <translation>Version %1, veröffentlicht am %2</translation>
    </message>
    <message>
        <source>Copyright © %1 the Quorvane developers</source>
        <translation>Copyright © %1 die Entwickler von Quorvane</translation>
    </message>
    <message>
        <source>Made with C++ and Qt %1</source>
        <translation>Erstellt mit C++ und Qt %1</translation>
    </message>
    <message>
        <source>E-mail:</source>
        <translation>E-Mail:</translation>
    </message>
    <message>
        <source>Website:</source>
        <translation>Website:</translation>
    </message>
    <message>
        <source>Quorvane is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License as published by the Free Software Foundation, either version 3 of the License, or (at your option) any later version.

It comes WITHOUT ANY WARRANTY; without even the implied warranty of MERCHANTABILITY or FITNESS FOR A PARTICULAR PURPOSE. The licence&apos;s full text and more: &lt;https://www.gnu.org/licenses/&gt;.</source>
        <translation>Quorvane ist freie Software: Sie können es unter den Bedingungen der GNU General Public License, wie von der Free Software Foundation veröffentlicht, weitergeben und/oder verändern, entweder gemäß Version 3 der Lizenz oder (nach Ihrer Wahl) jeder späteren Version.

Es wird OHNE JEDE GEWÄHRLEISTUNG bereitgestellt, sogar ohne die implizite Gewährleistung der MARKTFÄHIGKEIT oder EIGNUNG FÜR EINEN BESTIMMTEN ZWECK. Der vollständige Text der Lizenz und mehr: &lt;https://www.gnu.org/licenses/&gt;.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>app::TbtnSaveTemp</name>
    <message>
        <source>Quorvane</source>
        <translation>Quorvane</translation>
    </message>
    <message>
        <source>Create/Select NFO...</source>
        <translation>NFO erstellen/wählen...</translation>
    </message>
    <message>
        <source>Create or select the NFO file (Ctrl+O)</source>
        <translation>Die NFO-Datei erstellen oder auswählen (Strg+O)</translation>
    </message>
    <message>
        <source>Save NFO</source>
        <translation>NFO speichern</translation>
    </message>
    <message>
        <source>Save the names to the NFO file (Ctrl+S)</source>
        <translation>Die Namen in der NFO-Datei speichern (Strg+S)</translation>
    </message>
    <message>
        <source>Save NFO As...</source>
        <translation>NFO speichern unter...</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Über...</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Find...</source>
        <translation>Suchen...</translation>
    </message>
    <message>
        <source>Replace...</source>
        <translation>Ersetzen...</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Weitersuchen</translation>
    </message>
    <message>
        <source>Find Previous</source>
        <translation>Rückwärts suchen</translation>
    </message>
    <message>
        <source>NFO file path:</source>
        <translation>Pfad der NFO-Datei:</translation>
    </message>
    <message>
        <source>Climate:</source>
        <translation>Klima:</translation>
    </message>
    <message>
        <source>File ID:</source>
        <translation>Datei-ID:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Beschreibung:</translation>
    </message>
    <message>
        <source>Copyright:</source>
        <translation>Copyright:</translation>
    </message>
    <message>
        <source>Clear grids</source>
        <translation>Tabellen leeren</translation>
    </message>
    <message>
        <source>GRF Encoding</source>
        <translation>GRF-Kodierung</translation>
    </message>
    <message>
        <source>GRFCodec file path:</source>
        <translation>Pfad zu GRFCodec:</translation>
    </message>
    <message>
        <source>Choose the GRFCodec program</source>
        <translation>Das Programm GRFCodec auswählen</translation>
    </message>
    <message>
        <source>Make GRF...</source>
        <translation>GRF erstellen...</translation>
    </message>
    <message>
        <source>Check in game</source>
        <translation>Im Spiel prüfen</translation>
    </message>
    <message>
        <source>Check in game in every climate</source>
        <translation>In jedem Klima im Spiel prüfen</translation>
    </message>
    <message>
        <source>TTD NFO (*.nfo)</source>
        <translation>TTD-NFO (*.nfo)</translation>
    </message>
    <message>
        <source>Save NFO As</source>
        <translation>NFO speichern unter</translation>
    </message>
    <message>
        <source>GRFCodec (%1)</source>
        <translation>GRFCodec (%1)</translation>
    </message>
    <message>
        <source>Choose the game&apos;s program</source>
        <translation>Das Programm des Spiels auswählen</translation>
    </message>
    <message>
        <source>The language whose names the grids show and edit</source>
        <translation>Die Sprache, deren Namen die Tabellen zeigen und bearbeiten</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Create or select an NFO file</source>
        <translation>NFO-Datei erstellen oder auswählen</translation>
    </message>
    <message>
        <source>Try in game</source>
        <translation>Im Spiel testen</translation>
    </message>
    <message>
        <source>The GRF ID, four characters: the game tells add-ons apart by it, and two add-ons with the same GRF ID cannot be used together.</source>
        <translation>Die GRF-ID, vier Zeichen: Das Spiel unterscheidet NewGRFs daran, und zwei NewGRFs mit derselben GRF-ID können nicht zusammen verwendet werden.</translation>
    </message>
    <message>
        <source>The add-on&apos;s name in the game&apos;s list of NewGRFs.</source>
        <translation>Der Name des NewGRF in der NewGRF-Liste des Spiels.</translation>
    </message>
    <message>
        <source>Shown as the add-on&apos;s description when it is chosen in the game&apos;s list of NewGRFs.</source>
        <translation>Wird als Beschreibung des NewGRF angezeigt, wenn es in der NewGRF-Liste des Spiels ausgewählt ist.</translation>
    </message>
    <message>
        <source>TTD add-on (*.grf)</source>
        <translation>TTD-NewGRF (*.grf)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>game</name>
    <message>
        <source>Unicode text, %1 byte</source>
        <translation>Unicode-Text, %1 Byte</translation>
    </message>
    <message>
        <source>Unicode text, %1 bytes</source>
        <translation>Unicode-Text, %1 Bytes</translation>
    </message>
    <message>
        <source>8-bit text, %1 byte</source>
        <translation>8-Bit-Text, %1 Byte</translation>
    </message>
    <message>
        <source>8-bit text, %1 bytes</source>
        <translation>8-Bit-Text, %1 Bytes</translation>
    </message>
    <message>
        <source>the game shows an empty name here</source>
        <translation>das Spiel zeigt hier einen leeren Namen</translation>
    </message>
    <message>
        <source>the game will show a broken text here</source>
        <translation>das Spiel zeigt hier einen kaputten Text</translation>
    </message>
    <message>
        <source>a control character, which the game does not draw</source>
        <translation>ein Steuerzeichen, das das Spiel nicht zeichnet</translation>
    </message>
    <message>
        <source>in the range where the game keeps its own control codes (colours and text substitutions)</source>
        <translation>im Bereich, in dem das Spiel seine eigenen Steuercodes hat (Farben und Textersetzungen)</translation>
    </message>
    <message>
        <source>a control code in the game (colours and text substitutions)</source>
        <translation>im Spiel ein Steuercode (Farben und Textersetzungen)</translation>
    </message>
    <message>
        <source>shown by the game as the euro sign</source>
        <translation>im Spiel das Euro-Zeichen</translation>
    </message>
    <message>
        <source>shown by the game as Y with diaeresis</source>
        <translation>im Spiel ein Y mit Trema</translation>
    </message>
    <message>
        <source>drawn by the game as a symbol (an arrow, tick, cross or vehicle sign)</source>
        <translation>im Spiel ein Symbol (ein Pfeil, Haken, Kreuz oder Fahrzeugzeichen)</translation>
    </message>
    <message>
        <source>The language file ends in the middle of its strings.</source>
        <translation>Die Sprachdatei endet mitten in ihren Texten.</translation>
    </message>
    <message>
        <source>It is not one of the game&apos;s language files.</source>
        <translation>Sie ist keine der Sprachdateien des Spiels.</translation>
    </message>
</context>
<context>
    <name>grfbuild</name>
    <message>
        <source>OpenTTD was not found. Install the game and a base graphics set, or choose the game&apos;s program file.</source>
        <translation>OpenTTD wurde nicht gefunden. Installieren Sie das Spiel und Basisgrafiken oder wählen Sie die Programmdatei des Spiels.</translation>
    </message>
    <message>
        <source>openttd.exe was looked for in %1, and on PATH.</source>
        <translation>openttd.exe wurde in %1 und im PATH gesucht.</translation>
    </message>
    <message>
        <source>OpenTTD was not found. Install the game and a base graphics set, for example with &quot;sudo apt-get install openttd openttd-opengfx&quot;, or choose the game&apos;s program file.</source>
        <translation>OpenTTD wurde nicht gefunden. Installieren Sie das Spiel und Basisgrafiken, zum Beispiel mit „sudo apt-get install openttd openttd-opengfx“, oder wählen Sie die Programmdatei des Spiels.</translation>
    </message>
    <message>
        <source>The game program &quot;%1&quot; was not found or cannot be run.</source>
        <translation>Das Spielprogramm „%1“ wurde nicht gefunden oder kann nicht ausgeführt werden.</translation>
    </message>
    <message>
        <source>The game &quot;%1&quot; is a %2 package, which runs in a sandbox with folders of its own; it cannot be started without the game&apos;s own settings, saves and add-ons. Install OpenTTD from the system&apos;s packages (openttd) or choose another program file.</source>
        <translation>Das Spiel „%1“ ist ein %2-Paket, das in einer Sandbox mit eigenen Ordnern läuft; es kann nicht ohne die eigenen Einstellungen, Spielstände und NewGRFs des Spiels gestartet werden. Installieren Sie OpenTTD aus den Paketen des Systems (openttd) oder wählen Sie eine andere Programmdatei.</translation>
    </message>
    <message>
        <source>Cannot create a temporary folder for the game: %1</source>
        <translation>Für das Spiel kann kein temporärer Ordner erstellt werden: %1</translation>
    </message>
    <message>
        <source>Cannot write the game&apos;s files into &quot;%1&quot;.</source>
        <translation>Die Dateien des Spiels können nicht nach „%1“ geschrieben werden.</translation>
    </message>
    <message>
        <source>The game &quot;%1&quot; could not be started: %2</source>
        <translation>Das Spiel „%1“ konnte nicht gestartet werden: %2</translation>
    </message>
    <message>
        <source>The game wrote more than %1 MB while checking in %2, far more than a check needs; it was stopped.</source>
        <translation>Das Spiel hat bei der Prüfung (%2) mehr als %1 MB geschrieben, weit mehr, als eine Prüfung braucht; es wurde angehalten.</translation>
    </message>
    <message>
        <source>The game stopped unexpectedly while checking in %1.</source>
        <translation>Das Spiel wurde bei der Prüfung (%1) unerwartet beendet.</translation>
    </message>
    <message>
        <source>The game did not finish within 1 second.</source>
        <translation>Das Spiel war nicht innerhalb von 1 Sekunde fertig.</translation>
    </message>
    <message>
        <source>The game did not finish within %1 seconds.</source>
        <translation>Das Spiel war nicht innerhalb von %1 Sekunden fertig.</translation>
    </message>
    <message>
        <source>GRFCodec cannot be started on &quot;%1&quot;: the console (cmd.exe) would take the part between two &quot;%&quot; for a variable&apos;s name. Rename the file or folder without &quot;%&quot;, or leave the GRFCodec path empty to use the built-in encoder</source>
        <translation>GRFCodec kann nicht mit „%1“ gestartet werden: Die Konsole (cmd.exe) würde den Teil zwischen zwei „%“ für den Namen einer Variablen halten. Benennen Sie die Datei oder den Ordner ohne „%“ um oder lassen Sie den GRFCodec-Pfad leer, um den eingebauten Encoder zu verwenden</translation>
    </message>
    <message>
        <source>&quot;**&quot; includes a binary file, which the built-in encoder cannot encode; set the GRFCodec path to encode this file</source>
        <translation>„**“ bindet eine Binärdatei ein, die der eingebaute Encoder nicht kodieren kann; geben Sie den GRFCodec-Pfad an, um diese Datei zu kodieren</translation>
    </message>
    <message>
        <source>sprite number %1 where %2 was expected; it is encoded as sprite %2</source>
        <translation>Sprite-Nummer %1, wo %2 erwartet wurde; es wird als Sprite %2 kodiert</translation>
    </message>
    <message>
        <source>%1 is a real sprite (a picture from a file), which the built-in encoder cannot encode; set the GRFCodec path to encode this file</source>
        <translation>%1 ist ein Real-Sprite (ein Bild aus einer Datei), das der eingebaute Encoder nicht kodieren kann; geben Sie den GRFCodec-Pfad an, um diese Datei zu kodieren</translation>
    </message>
    <message>
        <source>sprite %1 says %2 bytes but has %3; the %3 bytes are encoded</source>
        <translation>Sprite %1 gibt %2 Bytes an, hat aber %3; die %3 Bytes werden kodiert</translation>
    </message>
    <message>
        <source>Line %1: %2.</source>
        <translation>Zeile %1: %2.</translation>
    </message>
    <message>
        <source>Cannot encode &quot;%1&quot;. %2</source>
        <translation>„%1“ kann nicht kodiert werden. %2</translation>
    </message>
    <message>
        <source>It is the NFO file being encoded</source>
        <translation>Es ist die NFO-Datei, die kodiert wird</translation>
    </message>
    <message>
        <source>The console (cmd.exe) could not be started to run GRFCodec in</source>
        <translation>Die Konsole (cmd.exe) konnte nicht gestartet werden, um GRFCodec darin auszuführen</translation>
    </message>
    <message>
        <source>No terminal program found to run GRFCodec in (looked for %1).</source>
        <translation>Kein Terminalprogramm gefunden, um GRFCodec darin auszuführen (gesucht: %1).</translation>
    </message>
    <message>
        <source>GRFCodec has finished. Press Enter to close this window.</source>
        <translation>GRFCodec ist fertig. Drücken Sie die Eingabetaste, um dieses Fenster zu schließen.</translation>
    </message>
    <message>
        <source>No terminal program could be started to run GRFCodec in (tried %1).</source>
        <translation>Kein Terminalprogramm konnte gestartet werden, um GRFCodec darin auszuführen (versucht: %1).</translation>
    </message>
    <message>
        <source>Cannot create folder &quot;%1&quot;. %2</source>
        <translation>Der Ordner „%1“ kann nicht erstellt werden. %2</translation>
    </message>
    <message>
        <source>Cannot create a folder for the game: %1</source>
        <translation>Für das Spiel kann kein Ordner erstellt werden: %1</translation>
    </message>
    <message>
        <source>The game stopped with exit code %1.</source>
        <translation>Das Spiel wurde mit Exit-Code %1 beendet.</translation>
    </message>
    <message>
        <source>The game stopped with exit code %1: %2</source>
        <translation>Das Spiel wurde mit Exit-Code %1 beendet: %2</translation>
    </message>
    <message>
        <source>Install a base graphics set such as openttd-opengfx.</source>
        <translation>Installieren Sie Basisgrafiken wie openttd-opengfx.</translation>
    </message>
    <message>
        <source>The game did not run the check script; it needs OpenTTD 13 or later.</source>
        <translation>Das Spiel hat das Prüfskript nicht ausgeführt; es braucht OpenTTD 13 oder neuer.</translation>
    </message>
    <message>
        <source>The game ended before the check script had listed every vehicle.</source>
        <translation>Das Spiel wurde beendet, bevor das Prüfskript jedes Fahrzeug aufgelistet hatte.</translation>
    </message>
    <message>
        <source>not offered in %1</source>
        <translation>nicht verfügbar (%1)</translation>
    </message>
    <message>
        <source>offered</source>
        <translation>verfügbar</translation>
    </message>
    <message>
        <source>shows something else</source>
        <translation>zeigt etwas anderes</translation>
    </message>
    <message>
        <source>shows as typed; needs a font set in the game</source>
        <translation>wie eingegeben; braucht eine im Spiel eingestellte Schriftart</translation>
    </message>
    <message>
        <source>shows as typed</source>
        <translation>wie eingegeben</translation>
    </message>
    <message>
        <source>Language 0x%1</source>
        <translation>Sprache 0x%1</translation>
    </message>
    <message>
        <source>%1, in %2</source>
        <translation>%1, Sprache: %2</translation>
    </message>
    <message>
        <source>the add-on &quot;%1&quot; is active</source>
        <translation>das NewGRF „%1“ ist aktiv</translation>
    </message>
    <message>
        <source>the add-on &quot;%1&quot; is disabled in this climate</source>
        <translation>das NewGRF „%1“ ist in diesem Klima deaktiviert</translation>
    </message>
    <message>
        <source>the game did not load the add-on</source>
        <translation>das Spiel hat das NewGRF nicht geladen</translation>
    </message>
    <message>
        <source>the game offers 1 vehicle</source>
        <translation>das Spiel bietet 1 Fahrzeug an</translation>
    </message>
    <message>
        <source>the game offers %1 vehicles</source>
        <translation>das Spiel bietet %1 Fahrzeuge an</translation>
    </message>
    <message>
        <source>%1 of %2 typed names show as typed</source>
        <translation>%1 von %2 eingegebenen Namen erscheinen wie eingegeben</translation>
    </message>
    <message>
        <source>1 name is for a vehicle not offered in %1</source>
        <translation>1 Name ist für ein nicht verfügbares Fahrzeug (%1)</translation>
    </message>
    <message>
        <source>%1 names are for vehicles not offered in %2</source>
        <translation>%1 Namen sind für nicht verfügbare Fahrzeuge (%2)</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>Two clauses of the game check&apos;s summary, one after the other.</extracomment>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>The game says: %1</source>
        <translation>Das Spiel meldet: %1</translation>
    </message>
    <message>
        <source>%1: the add-on &quot;%2&quot; is disabled in this climate, as made: it is for %3 only.</source>
        <translation>%1: Das NewGRF „%2“ ist in diesem Klima deaktiviert, wie vorgesehen: Es ist nur für dieses Klima: %3.</translation>
    </message>
    <message>
        <source>The GRF file is damaged: at offset %1 expected %2, found %3</source>
        <translation>Die GRF-Datei ist beschädigt: An Offset %1 erwartet: %2; gefunden: %3</translation>
    </message>
    <message>
        <source>The GRF file is cut short: at offset %1 expected %2, but the file ends at offset %3</source>
        <translation>Die GRF-Datei ist abgeschnitten: An Offset %1 erwartet: %2; die Datei endet aber an Offset %3</translation>
    </message>
    <message>
        <source>1 byte</source>
        <translation>1 Byte</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 Bytes</translation>
    </message>
    <message>
        <source>the real sprite&apos;s %1 of data</source>
        <translation>die %1 Daten des Real-Sprites</translation>
    </message>
    <message>
        <source>the next code of the real sprite at offset %1, which decodes to %2</source>
        <translation>der nächste Code des Real-Sprites an Offset %1, das zu %2 dekodiert wird</translation>
    </message>
    <message>
        <source>a run of at most %1 in the real sprite at offset %2</source>
        <translation>eine Folge von höchstens %1 im Real-Sprite an Offset %2</translation>
    </message>
    <message>
        <source>one of %1</source>
        <translation>Länge %1</translation>
    </message>
    <message>
        <source>a run of %1 in the real sprite at offset %2</source>
        <translation>eine Folge von %1 im Real-Sprite an Offset %2</translation>
    </message>
    <message>
        <source>the distance of a copy in the real sprite at offset %1</source>
        <translation>der Abstand einer Kopie im Real-Sprite an Offset %1</translation>
    </message>
    <message>
        <source>a copy of at most %1 from at most %2 back in the real sprite at offset %3</source>
        <translation>eine Kopie von höchstens %1 aus höchstens %2 zurück im Real-Sprite an Offset %3</translation>
    </message>
    <message>
        <source>one of %1 from %2 back</source>
        <translation>Länge %1, %2 zurück</translation>
    </message>
    <message>
        <source>a sprite&apos;s size (2 bytes), or 00 00 after the last</source>
        <translation>die Größe eines Sprites (2 Bytes) oder 00 00 nach dem letzten</translation>
    </message>
    <message>
        <source>the type of the sprite at offset %1</source>
        <translation>der Typ des Sprites an Offset %1</translation>
    </message>
    <message>
        <source>a pseudo-sprite of %1</source>
        <translation>ein Pseudo-Sprite mit %1</translation>
    </message>
    <message>
        <source>the rest of a real sprite&apos;s head (7 bytes)</source>
        <translation>der Rest des Kopfes eines Real-Sprites (7 Bytes)</translation>
    </message>
    <message>
        <source>a real sprite of at least 8 bytes</source>
        <translation>ein Real-Sprite mit mindestens 8 Bytes</translation>
    </message>
    <message>
        <source>a size of %1</source>
        <translation>eine Größe von %1</translation>
    </message>
    <message>
        <source>the sprite section&apos;s offset (4 bytes)</source>
        <translation>der Offset des Sprite-Abschnitts (4 Bytes)</translation>
    </message>
    <message>
        <source>the offset of a sprite section within the file, which ends at offset %1</source>
        <translation>der Offset eines Sprite-Abschnitts innerhalb der Datei, die an Offset %1 endet</translation>
    </message>
    <message>
        <source>one that points to offset %1</source>
        <translation>ein Wert, der auf Offset %1 zeigt</translation>
    </message>
    <message>
        <source>the compression byte 00</source>
        <translation>das Kompressionsbyte 00</translation>
    </message>
    <message>
        <source>a sprite&apos;s size (4 bytes), or 00 00 00 00 after the last</source>
        <translation>die Größe eines Sprites (4 Bytes) oder 00 00 00 00 nach dem letzten</translation>
    </message>
    <message>
        <source>a sprite reference of 4 bytes</source>
        <translation>ein Sprite-Verweis mit 4 Bytes</translation>
    </message>
    <message>
        <source>the sprite section ID of a real sprite (4 bytes)</source>
        <translation>die ID des Sprite-Abschnitts eines Real-Sprites (4 Bytes)</translation>
    </message>
    <message>
        <source>a pseudo-sprite (FF) or a reference to a real sprite (FD)</source>
        <translation>ein Pseudo-Sprite (FF) oder ein Verweis auf ein Real-Sprite (FD)</translation>
    </message>
    <message>
        <source>a sprite section ID (4 bytes), or 00 00 00 00 after the last</source>
        <translation>eine ID des Sprite-Abschnitts (4 Bytes) oder 00 00 00 00 nach der letzten</translation>
    </message>
    <message>
        <source>the size of a sprite section entry (4 bytes)</source>
        <translation>die Größe eines Eintrags des Sprite-Abschnitts (4 Bytes)</translation>
    </message>
    <message>
        <source>a sprite section entry of %1</source>
        <translation>ein Eintrag des Sprite-Abschnitts mit %1</translation>
    </message>
    <message>
        <source>sprite 0 (04 00 00 00 FF and the sprite count)</source>
        <translation>Sprite 0 (04 00 00 00 FF und die Sprite-Anzahl)</translation>
    </message>
    <message>
        <source>another sprite</source>
        <translation>ein weiteres Sprite</translation>
    </message>
    <message>
        <source>the end of the sprites</source>
        <translation>das Ende der Sprites</translation>
    </message>
    <message>
        <source>This is not a GRF file: at offset 0 expected sprite 0 (04 00 FF and the sprite count) or the signature of GRF container version 2 (00 00 47 52 46 82 0D 0A 1A 0A)</source>
        <translation>Dies ist keine GRF-Datei: An Offset 0 erwartet: Sprite 0 (04 00 FF und die Sprite-Anzahl) oder die Signatur der GRF-Containerversion 2 (00 00 47 52 46 82 0D 0A 1A 0A)</translation>
    </message>
</context>
<context>
    <name>nfo</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>„%1“ ist kein gültiger Ganzzahlwert</translation>
    </message>
    <message>
        <source>Version/Copyright line not found</source>
        <translation>Versions-/Copyright-Zeile nicht gefunden</translation>
    </message>
    <message>
        <source>Line %1: %2.</source>
        <translation>Zeile %1: %2.</translation>
    </message>
    <message>
        <source>the line has more than %1 characters, more than any sprite needs: a sprite holds at most %2 bytes</source>
        <translation>die Zeile hat mehr als %1 Zeichen, mehr als ein Sprite braucht: Ein Sprite fasst höchstens %2 Bytes</translation>
    </message>
    <message>
        <source>the file is empty; GRFCodec needs a first line beginning with &quot;// &quot;</source>
        <translation>die Datei ist leer; GRFCodec braucht eine erste Zeile, die mit „// “ beginnt</translation>
    </message>
    <message>
        <source>GRFCodec needs a first line beginning with &quot;// &quot;; found %1</source>
        <translation>GRFCodec braucht eine erste Zeile, die mit „// “ beginnt; gefunden: %1</translation>
    </message>
    <message>
        <source>after %1 GRFCodec skips this line as the format line; found %2</source>
        <translation>nach %1 überspringt GRFCodec diese Zeile als Formatzeile; gefunden: %2</translation>
    </message>
    <message>
        <source>after %1 GRFCodec reads no sprite until a line beginning with &quot;// Format: &quot;, and there is none</source>
        <translation>nach %1 liest GRFCodec kein Sprite bis zu einer Zeile, die mit „// Format: “ beginnt, und es gibt keine</translation>
    </message>
    <message>
        <source>after %1 GRFCodec skips every line up to the one beginning with &quot;// Format: &quot;, this one too; found %2</source>
        <translation>nach %1 überspringt GRFCodec jede Zeile bis zu der, die mit „// Format: “ beginnt, auch diese; gefunden: %2</translation>
    </message>
    <message>
        <source>sprite number %1 is larger than GRFCodec reads</source>
        <translation>Sprite-Nummer %1 ist größer, als GRFCodec liest</translation>
    </message>
    <message>
        <source>%1 adds a form to a real sprite, and no real sprite comes before it</source>
        <translation>%1 fügt einem Real-Sprite eine Form hinzu, aber davor steht kein Real-Sprite</translation>
    </message>
    <message>
        <source>a byte count was expected after &quot;*&quot;; found %1</source>
        <translation>nach „*“ wurde eine Byteanzahl erwartet; gefunden: %1</translation>
    </message>
    <message>
        <source>byte count %1 is larger than GRFCodec reads</source>
        <translation>Byteanzahl %1 ist größer, als GRFCodec liest</translation>
    </message>
    <message>
        <source>GRFCodec reads quoted text on a line that continues a sprite only in files of Info version 5 or later; found %1</source>
        <translation>GRFCodec liest Text in Anführungszeichen auf einer Zeile, die ein Sprite fortsetzt, nur in Dateien ab Info version 5; gefunden: %1</translation>
    </message>
    <message>
        <source>found %1 where a sprite line &quot;N * SIZE XX XX ...&quot; or a comment was expected; hex pairs continue a sprite only after its first byte</source>
        <translation>%1 gefunden, wo eine Sprite-Zeile „N * SIZE XX XX ...“ oder ein Kommentar erwartet wurde; Hex-Paare setzen ein Sprite erst nach seinem ersten Byte fort</translation>
    </message>
    <message>
        <source>found %1 where a sprite line &quot;N * SIZE XX XX ...&quot; or a comment was expected</source>
        <translation>%1 gefunden, wo eine Sprite-Zeile „N * SIZE XX XX ...“ oder ein Kommentar erwartet wurde</translation>
    </message>
    <message>
        <source>%1 is not a hex pair; each byte is two of the digits 0-9 and A-F, with a space or tab between bytes</source>
        <translation>%1 ist kein Hex-Paar; jedes Byte besteht aus zwei der Ziffern 0-9 und A-F, mit einem Leerzeichen oder Tabulator zwischen den Bytes</translation>
    </message>
    <message>
        <source>sprite %1 has more than %2 bytes, the most a sprite holds in a GRF of container version 1</source>
        <translation>Sprite %1 hat mehr als %2 Bytes, das Maximum eines Sprites in einem GRF der Containerversion 1</translation>
    </message>
    <message>
        <source>the quoted text %1 has no closing quote on its line</source>
        <translation>der Text in Anführungszeichen %1 hat auf seiner Zeile kein schließendes Anführungszeichen</translation>
    </message>
    <message>
        <source>the escape %1 in quoted text is not one GRFCodec reads; \U takes up to four hex digits</source>
        <translation>die Escape-Sequenz %1 in Text in Anführungszeichen liest GRFCodec nicht; \U nimmt bis zu vier Hex-Ziffern</translation>
    </message>
    <message>
        <source>the escape %1 in quoted text is not one GRFCodec reads; it reads \n, \&quot;, \\, \XX and \UXXXX</source>
        <translation>die Escape-Sequenz %1 in Text in Anführungszeichen liest GRFCodec nicht; es liest \n, \&quot;, \\, \XX und \UXXXX</translation>
    </message>
    <message>
        <source>the escape %1 is read by GRFCodec only in files of Info version 7 or later</source>
        <translation>die Escape-Sequenz %1 liest GRFCodec nur in Dateien ab Info version 7</translation>
    </message>
    <message>
        <source>the escape %1 is not one GRFCodec reads; \b, \w and \d take a decimal number, &quot;x&quot; and a hexadecimal one, or (\w and \d) a date</source>
        <translation>die Escape-Sequenz %1 liest GRFCodec nicht; \b, \w und \d nehmen eine Dezimalzahl, „x“ und eine Hexadezimalzahl oder (\w und \d) ein Datum</translation>
    </message>
    <message>
        <source>the escape %1 holds a value larger than %2</source>
        <translation>die Escape-Sequenz %1 enthält einen Wert größer als %2</translation>
    </message>
    <message>
        <source>the escape %1 is not one GRFCodec knows</source>
        <translation>die Escape-Sequenz %1 kennt GRFCodec nicht</translation>
    </message>
    <message>
        <source>sprite %1 has no bytes</source>
        <translation>Sprite %1 hat keine Bytes</translation>
    </message>
</context>
<context>
    <name>settings</name>
    <message>
        <source>Unable to write to %1 (%2).</source>
        <translation>In %1 kann nicht geschrieben werden (%2).</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>In %1 kann nicht geschrieben werden</translation>
    </message>
</context>
<context>
    <name>storage</name>
    <message>
        <source>Stream write error (%1).</source>
        <translation>Fehler beim Schreiben des Datenstroms (%1).</translation>
    </message>
    <message>
        <source>Stream write error (%1). The file could not be put back as it was; its previous content is kept in &quot;%2&quot;.</source>
        <translation>Fehler beim Schreiben des Datenstroms (%1). Die Datei konnte nicht wiederhergestellt werden; ihr vorheriger Inhalt ist in „%2“ erhalten.</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Die Datei „%1“ kann nicht erstellt werden. %2</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Die Datei „%1“ kann nicht geöffnet werden. %2</translation>
    </message>
    <message>
        <source>It is a named pipe, not a regular file</source>
        <translation>Sie ist eine benannte Pipe, keine reguläre Datei</translation>
    </message>
    <message>
        <source>It is a character device, not a regular file</source>
        <translation>Sie ist ein zeichenorientiertes Gerät, keine reguläre Datei</translation>
    </message>
    <message>
        <source>It is a block device, not a regular file</source>
        <translation>Sie ist ein blockorientiertes Gerät, keine reguläre Datei</translation>
    </message>
    <message>
        <source>It is a socket, not a regular file</source>
        <translation>Sie ist ein Socket, keine reguläre Datei</translation>
    </message>
    <message>
        <source>It holds %1 bytes, too many to load into memory</source>
        <translation>Sie hat %1 Bytes, zu viele, um sie in den Speicher zu laden</translation>
    </message>
    <message>
        <source>It is a device, not a regular file</source>
        <translation>Sie ist ein Gerät, keine reguläre Datei</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; is reserved by Windows for a device</source>
        <translation>Der Name „%1“ ist unter Windows für ein Gerät reserviert</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; ends in a dot, which Windows does not keep in a file name</source>
        <translation>Der Name „%1“ endet mit einem Punkt, den Windows in einem Dateinamen nicht behält</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; ends in a space, which Windows does not keep in a file name</source>
        <translation>Der Name „%1“ endet mit einem Leerzeichen, das Windows in einem Dateinamen nicht behält</translation>
    </message>
    <message>
        <source>It is a folder, not a regular file</source>
        <translation>Sie ist ein Ordner, keine reguläre Datei</translation>
    </message>
    <message>
        <source>It is not a regular file</source>
        <translation>Sie ist keine reguläre Datei</translation>
    </message>
</context>
</TS>
