<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>cannot start the window program &quot;%1&quot;: %2</source>
        <translation>kan het vensterprogramma &quot;%1&quot; niet starten: %2</translation>
    </message>
    <message>
        <source>cannot start the program &quot;%1&quot;: %2</source>
        <translation>kan het programma &quot;%1&quot; niet starten: %2</translation>
    </message>
    <message>
        <source>--interface-language needs a language code, such as de or pt_BR</source>
        <translation>--interface-language heeft een taalcode nodig, zoals de of pt_BR</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>onbekende optie &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--make-grf needs the NFO file to encode</source>
        <translation>--make-grf heeft het te coderen NFO-bestand nodig</translation>
    </message>
    <message>
        <source>--make-grf takes an NFO file and a GRF file, no more</source>
        <translation>--make-grf neemt een NFO-bestand en een GRF-bestand, niet meer</translation>
    </message>
    <message>
        <source>only one NFO file can be opened</source>
        <translation>er kan maar één NFO-bestand worden geopend</translation>
    </message>
    <message>
        <source>%1:%2: warning: %3</source>
        <extracomment>As compilers say it, so that editors find the line: FILE:LINE: warning: TEXT</extracomment>
        <translation>%1:%2: waarschuwing: %3</translation>
    </message>
    <message>
        <source>%1: warning: %2 more warnings not shown</source>
        <translation>%1: waarschuwing: nog %2 waarschuwingen niet getoond</translation>
    </message>
    <message>
        <source>%1:%2: error: %3</source>
        <extracomment>As compilers say it, so that editors find the line: FILE:LINE: error: TEXT</extracomment>
        <translation>%1:%2: fout: %3</translation>
    </message>
    <message>
        <source>Try &apos;quorvane --help&apos; for more information.</source>
        <translation>Probeer &apos;quorvane --help&apos; voor meer informatie.</translation>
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
        <translation>Gebruik: quorvane [BESTAND.nfo|BESTAND.grf]
         quorvane --make-grf NAAM.nfo [UIT.grf]
         quorvane --check-in-game NAAM.nfo|NAAM.grf [KLIMAAT] [--language NAAM]
         quorvane --play NAAM.nfo [KLIMAAT] [--language NAAM]

Bewerkt vervangende namen van de originele voertuigen van TTD en slaat ze op
als NFO-bestand, de tekstvorm van een GRF-uitbreiding (NewGRF).

  BESTAND.nfo          dit NFO-bestand in het venster openen
  BESTAND.grf          de GRF van deze NewGRF in het venster openen, om hem als
                       NFO op te slaan
  --make-grf NAAM.nfo [UIT.grf]
                       NAAM.nfo met de ingebouwde encoder zonder venster naar
                       UIT.grf coderen (zonder opgave NAAM.grf ernaast);
                       waarschuwingen gaan naar standaardfout
  --check-in-game NAAM.nfo|NAAM.grf [KLIMAAT]
                       het geïnstalleerde spel met de NewGRF starten en tonen
                       wat het voor elk voertuig laat zien; KLIMAAT is
                       temperate, arctic, tropical, toyland of all;
                       --language russian start het spel in die taal en
                       vergelijkt wat de spelers zien, --language all elke
                       taal waarin het bestand namen heeft
  --play NAAM.nfo [KLIMAAT] [--language NAAM]
                       het geïnstalleerde spel in een venster starten met een
                       nieuw spel in KLIMAAT (zonder opgave dat van het
                       bestand) en de NewGRF actief, in een eigen spelmap, in
                       de taal NAAM (het taalbestand, zoals russian); keert
                       terug zodra het spel draait (0), 1 als het niet kon
                       worden gestart
  -h, --help           deze hulp tonen en afsluiten
  --version            de versie tonen en afsluiten

Afsluitstatus van --make-grf: 0 als het GRF-bestand is geschreven, 1 als dat
niet zo is, 2 bij een verkeerde opdrachtregel.
</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Vehicle Name Editor</source>
        <extracomment>The desktop entry&apos;s GenericName: what kind of program Quorvane is, in a few words.</extracomment>
        <translation>Voertuignaameditor</translation>
    </message>
    <message>
        <source>Give TTD&apos;s original vehicles new names and write them as an NFO add-on for GRFCodec</source>
        <extracomment>The desktop entry&apos;s Comment, shown as the program&apos;s tooltip in menus.</extracomment>
        <translation>Geef de originele voertuigen van TTD nieuwe namen en schrijf ze als NewGRF in NFO-vorm voor GRFCodec</translation>
    </message>
</context>
<context>
    <name>EditHistory</name>
    <message>
        <source>Change climate</source>
        <translation>Klimaat wijzigen</translation>
    </message>
</context>
<context>
    <name>ErrorBox</name>
    <message>
        <source>An unexpected error occurred</source>
        <translation>Er is een onverwachte fout opgetreden</translation>
    </message>
    <message>
        <source>There is not enough memory to complete this operation</source>
        <translation>Er is niet genoeg geheugen om deze bewerking te voltooien</translation>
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
        <translation>%1 en %2</translation>
    </message>
    <message>
        <source>All climates</source>
        <translation>Alle klimaten</translation>
    </message>
</context>
<context>
    <name>GridClipboard</name>
    <message>
        <source>Paste</source>
        <translation>Plakken</translation>
    </message>
    <message>
        <source>%1 of %2 lines does not fit</source>
        <translation>%1 van %2 regels past niet</translation>
    </message>
    <message>
        <source>%1 of %2 lines do not fit</source>
        <translation>%1 van %2 regels passen niet</translation>
    </message>
    <message>
        <source>Nothing was pasted: %1 below row %3; the last row is %4.</source>
        <translation>Niets geplakt: %1 onder rij %3; de laatste rij is %4.</translation>
    </message>
    <message>
        <source>Nothing was pasted: line %1, character %2: %3</source>
        <translation>Niets geplakt: regel %1, teken %2: %3</translation>
    </message>
    <message>
        <source>The first line, &quot;%1&quot;, was left out: it does not fit the lines below it, as a heading does not. The other lines were pasted.</source>
        <translation>De eerste regel, &quot;%1&quot;, is weggelaten: die past niet bij de regels eronder, net als een kopregel. De andere regels zijn geplakt.</translation>
    </message>
</context>
<context>
    <name>LanguageNames</name>
    <message>
        <source>Language 0x%1</source>
        <translation>Taal 0x%1</translation>
    </message>
    <message>
        <source>All languages</source>
        <translation>Alle talen</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>all languages</source>
        <translation>alle talen</translation>
    </message>
</context>
<context>
    <name>NameCellDelegate</name>
    <message>
        <source>A name edited in its cell holds at most %L1 characters: no GRF can hold a longer one.</source>
        <translation>Een naam die in zijn cel wordt bewerkt, heeft hoogstens %L1 tekens: geen GRF kan een langere bevatten.</translation>
    </message>
</context>
<context>
    <name>TextBinding</name>
    <message>
        <source>NUL (%1) cannot be stored in an NFO file.</source>
        <translation>NUL (%1) kan niet in een NFO-bestand worden opgeslagen.</translation>
    </message>
    <message>
        <source>%1 is half of a character and cannot be stored in an NFO file.</source>
        <translation>%1 is een half teken en kan niet in een NFO-bestand worden opgeslagen.</translation>
    </message>
    <message>
        <source>“%1” (%2) cannot be part of the file ID; only Latin-1 characters can.</source>
        <translation>“%1” (%2) kan geen deel van de bestands-ID zijn; dat kunnen alleen Latin-1-tekens.</translation>
    </message>
    <message>
        <source>“%1” (%2) cannot be stored in an NFO file.</source>
        <translation>“%1” (%2) kan niet in een NFO-bestand worden opgeslagen.</translation>
    </message>
    <message>
        <source>Store as Unicode text</source>
        <translation>Opslaan als Unicode-tekst</translation>
    </message>
    <message>
        <source>Store as 8-bit text</source>
        <translation>Opslaan als 8-bits tekst</translation>
    </message>
</context>
<context>
    <name>VehicleHints</name>
    <message>
        <source>This text is the Unicode marker (C3 9E) alone: %1.</source>
        <translation>Deze tekst is alleen de Unicode-markering (C3 9E): %1.</translation>
    </message>
    <message>
        <source>Its bytes begin with the Unicode marker (C3 9E), but the rest is not valid UTF-8: %1.</source>
        <translation>De bytes beginnen met de Unicode-markering (C3 9E), maar de rest is geen geldige UTF-8: %1.</translation>
    </message>
    <message>
        <source>“%1” (%2) is %3.</source>
        <translation>“%1” (%2) is %3.</translation>
    </message>
    <message>
        <source>Character %1 is %2.</source>
        <translation>Teken %1 is %2.</translation>
    </message>
    <message>
        <source>Byte %1 is %2.</source>
        <translation>Byte %1 is %2.</translation>
    </message>
    <message>
        <source>Offered in %1.</source>
        <translation>Beschikbaar: %1.</translation>
    </message>
    <message>
        <source>Not offered in %1: players in this climate will not see the name.</source>
        <translation>Niet beschikbaar: %1 – spelers in dit klimaat zien de naam niet.</translation>
    </message>
    <message>
        <source>The game will not print every character here as typed:</source>
        <translation>Het spel toont hier niet elk teken zoals getypt:</translation>
    </message>
    <message>
        <source>The game&apos;s own sprite font has no letters beyond Latin-1: players see &quot;?&quot; for the others here (Cyrillic, for example) unless they set a TrueType font that has them in openttd.cfg (small_font, medium_font and large_font), or play a game version that ships such fonts (OpenTTD 14 and later, for Latin, Greek and Cyrillic).</source>
        <translation>Het eigen spritelettertype van het spel heeft geen letters buiten Latin-1: spelers zien hier &quot;?&quot; voor de andere (bijvoorbeeld Cyrillisch), tenzij ze in openttd.cfg een TrueType-lettertype instellen dat ze heeft (small_font, medium_font en large_font), of een spelversie spelen die zulke lettertypen meelevert (OpenTTD 14 en later, voor Latijns, Grieks en Cyrillisch).</translation>
    </message>
    <message>
        <source>Some names have letters beyond Latin-1, which the game&apos;s own sprite font lacks: players see &quot;?&quot; for them unless they set a TrueType font that has them in openttd.cfg (small_font, medium_font and large_font), or play a game version that ships such fonts (OpenTTD 14 and later, for Latin, Greek and Cyrillic).</source>
        <translation>Sommige namen hebben letters buiten Latin-1, die het eigen spritelettertype van het spel mist: spelers zien er &quot;?&quot; voor, tenzij ze in openttd.cfg een TrueType-lettertype instellen dat ze heeft (small_font, medium_font en large_font), of een spelversie spelen die zulke lettertypen meelevert (OpenTTD 14 en later, voor Latijns, Grieks en Cyrillisch).</translation>
    </message>
</context>
<context>
    <name>app</name>
    <message>
        <source>The file &quot;%1&quot; is neither an .nfo nor a .grf file.</source>
        <translation>Het bestand &quot;%1&quot; is geen .nfo- en geen .grf-bestand.</translation>
    </message>
    <message>
        <source>Unknown climate &quot;%1&quot;; use temperate, arctic, tropical, toyland or all.</source>
        <translation>Onbekend klimaat &quot;%1&quot;; gebruik temperate, arctic, tropical, toyland of all.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not an .nfo file.</source>
        <translation>Het bestand &quot;%1&quot; is geen .nfo-bestand.</translation>
    </message>
    <message>
        <source>Unknown climate &quot;%1&quot;; use temperate, arctic, tropical or toyland.</source>
        <translation>Onbekend klimaat &quot;%1&quot;; gebruik temperate, arctic, tropical of toyland.</translation>
    </message>
    <message>
        <source>The game ended as soon as it started.</source>
        <translation>Het spel stopte meteen na het starten.</translation>
    </message>
    <message>
        <source>The game ended as soon as it started: %1</source>
        <translation>Het spel stopte meteen na het starten: %1</translation>
    </message>
    <message>
        <source>The game runs as process %1.</source>
        <translation>Het spel draait als proces %1.</translation>
    </message>
    <message>
        <source>Its folder &quot;%1&quot; is removed when Quorvane next starts after the game has ended.</source>
        <translation>De map &quot;%1&quot; wordt verwijderd wanneer Quorvane de volgende keer start nadat het spel is afgesloten.</translation>
    </message>
    <message>
        <source>Usage: quorvane --play NAME.nfo [temperate|arctic|tropical|toyland] [--language NAME|all]</source>
        <translation>Gebruik: quorvane --play NAAM.nfo [temperate|arctic|tropical|toyland] [--language NAAM|all]</translation>
    </message>
    <message>
        <source>Unknown language &quot;%1&quot;; use the name of one of the game&apos;s language files, such as russian, or all.</source>
        <translation>Onbekende taal &quot;%1&quot;; gebruik de naam van een van de taalbestanden van het spel, zoals russian, of all.</translation>
    </message>
    <message>
        <source>Usage: quorvane --check-in-game NAME.nfo|NAME.grf [temperate|arctic|tropical|toyland|all] [--language LANGUAGE|all]</source>
        <translation>Gebruik: quorvane --check-in-game NAAM.nfo|NAAM.grf [temperate|arctic|tropical|toyland|all] [--language TAAL|all]</translation>
    </message>
    <message>
        <source>Unknown language &quot;%1&quot;; use the name of one of the game&apos;s language files, such as russian or english_US, or all.</source>
        <translation>Onbekende taal &quot;%1&quot;; gebruik de naam van een van de taalbestanden van het spel, zoals russian of english_US, of all.</translation>
    </message>
    <message>
        <source>The names in %1 are not checked: the game has no such language.</source>
        <translation>Namen niet gecontroleerd (%1): het spel heeft die taal niet.</translation>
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
        <translation>Naamloos</translation>
    </message>
</context>
<context>
    <name>app::DocumentCommands</name>
    <message>
        <source>Save changes to %1?</source>
        <translation>Wijzigingen in %1 opslaan?</translation>
    </message>
    <message>
        <source>Save changes?</source>
        <translation>Wijzigingen opslaan?</translation>
    </message>
    <message>
        <source>Save changes to %1 first?</source>
        <translation>Wijzigingen in %1 eerst opslaan?</translation>
    </message>
    <message>
        <source>Save changes first?</source>
        <translation>Wijzigingen eerst opslaan?</translation>
    </message>
    <message>
        <source>Continue without saving</source>
        <translation>Doorgaan zonder opslaan</translation>
    </message>
    <message>
        <source>%1
The folder does not exist.</source>
        <translation>%1
De map bestaat niet.</translation>
    </message>
    <message>
        <source>%1
This file does not exist.
Do you want to create it?</source>
        <translation>%1
Dit bestand bestaat niet.
Wil je het maken?</translation>
    </message>
    <message>
        <source>No recent files</source>
        <translation>Geen recente bestanden</translation>
    </message>
    <message>
        <source>%1
This file no longer exists; it has been taken off the recent files.</source>
        <translation>%1
Dit bestand bestaat niet meer; het is uit de recente bestanden gehaald.</translation>
    </message>
    <message>
        <source>A save of %1 started %2 did not finish. What the file held before it is kept in &quot;%3&quot;.
Put that back into the file instead of saving?</source>
        <translation>Het opslaan van %1, begonnen op %2, is niet voltooid. Wat het bestand eerst bevatte, staat in &quot;%3&quot;.
Dat terugzetten in het bestand in plaats van opslaan?</translation>
    </message>
    <message>
        <source>A save of %1 started %2 did not finish. What the file held before it is kept in &quot;%3&quot;.
Put that back into the file before opening it?</source>
        <translation>Het opslaan van %1, begonnen op %2, is niet voltooid. Wat het bestand eerst bevatte, staat in &quot;%3&quot;.
Dat terugzetten in het bestand voordat het wordt geopend?</translation>
    </message>
    <message>
        <source>%1 was changed by another program. Reload it, or overwrite it?</source>
        <translation>%1 is door een ander programma gewijzigd. Opnieuw laden of overschrijven?</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Opnieuw laden</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Overschrijven</translation>
    </message>
    <message>
        <source>An NFO without their image files cannot hold the real sprites of %1 (%2 real sprites). Go on without them?</source>
        <translation>Een NFO zonder hun afbeeldingsbestanden kan de echte sprites van %1 niet bevatten (%2 echte sprites). Doorgaan zonder?</translation>
    </message>
    <message>
        <source>Go on without them</source>
        <translation>Doorgaan zonder</translation>
    </message>
    <message>
        <source>%1 was not read completely: saving replaces %2 lines that Quorvane does not keep, the first of them line %3: &quot;%4&quot;. Save anyway?</source>
        <translation>%1 is niet volledig gelezen: opslaan vervangt %2 regels die Quorvane niet bewaart, de eerste daarvan regel %3: &quot;%4&quot;. Toch opslaan?</translation>
    </message>
    <message>
        <source>%1 was not read completely: the NFO saved from it leaves out %2 of its lines that Quorvane does not keep. Save anyway?</source>
        <translation>%1 is niet volledig gelezen: de NFO die ervan wordt opgeslagen, laat %2 van de regels weg die Quorvane niet bewaart. Toch opslaan?</translation>
    </message>
    <message>
        <source>Saving %1:
%2
Save anyway?</source>
        <translation>%1 opslaan:
%2
Toch opslaan?</translation>
    </message>
    <message>
        <source>Line %1 counts the sprites after it, and a sprite is added or taken out among them: Quorvane cannot tell whether that count should change, and leaves it as it is.</source>
        <translation>Regel %1 telt de sprites erna, en daartussen wordt een sprite toegevoegd of weggehaald: Quorvane kan niet zien of dat aantal moet veranderen, en laat het zoals het is.</translation>
    </message>
    <message>
        <source>The file has labels (action 10), so the count of a skip may be a label&apos;s number: Quorvane leaves the counts of its skips as they are.</source>
        <translation>Het bestand heeft labels (action 10), dus het aantal van een sprong kan het nummer van een label zijn: Quorvane laat de aantallen van de sprongen zoals ze zijn.</translation>
    </message>
    <message>
        <source>The skip in line %1 would have to cover %2 sprites, more than the 255 it can count: its count is left as it is.</source>
        <translation>De sprong in regel %1 zou %2 sprites moeten omvatten, meer dan de 255 die hij kan tellen: het aantal blijft zoals het is.</translation>
    </message>
    <message>
        <source>The file&apos;s GRF version holds no names in language 0x%1: they are not saved.</source>
        <translation>De GRF-versie van het bestand kent geen namen in taal 0x%1: ze worden niet opgeslagen.</translation>
    </message>
    <message>
        <source>The climate condition in line %1 is in a form of the file&apos;s own: saving rewrites it as Quorvane writes it.</source>
        <translation>De klimaatvoorwaarde in regel %1 heeft een eigen vorm van het bestand: opslaan herschrijft die zoals Quorvane hem schrijft.</translation>
    </message>
    <message>
        <source>Names in a language that only GRF version %1 holds make the file one of version %1: every player sees the same names, but the file&apos;s other sprites may mean something else to the game in that version.</source>
        <translation>Namen in een taal die alleen GRF-versie %1 kent, maken het bestand een bestand van versie %1: elke speler ziet dezelfde namen, maar de andere sprites van het bestand kunnen in die versie iets anders betekenen voor het spel.</translation>
    </message>
    <message>
        <source>An NFO without its image file cannot hold the real sprite of %1 (1 real sprite). Go on without it?</source>
        <translation>Een NFO zonder het afbeeldingsbestand kan de echte sprite van %1 niet bevatten (1 echte sprite). Doorgaan zonder?</translation>
    </message>
    <message>
        <source>Go on without it</source>
        <translation>Doorgaan zonder</translation>
    </message>
</context>
<context>
    <name>app::EditHistory</name>
    <message>
        <source>Edit name</source>
        <translation>Naam bewerken</translation>
    </message>
    <message>
        <source>Typing</source>
        <translation>Typen</translation>
    </message>
</context>
<context>
    <name>app::FindBar</name>
    <message>
        <source>Find:</source>
        <translation>Zoeken:</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Vorige</translation>
    </message>
    <message>
        <source>Previous match (Shift+F3)</source>
        <translation>Vorige overeenkomst (Shift+F3)</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
    <message>
        <source>Next match (F3)</source>
        <translation>Volgende overeenkomst (F3)</translation>
    </message>
    <message>
        <source>Close (Esc)</source>
        <translation>Sluiten (Esc)</translation>
    </message>
    <message>
        <source>Replace with:</source>
        <translation>Vervangen door:</translation>
    </message>
    <message>
        <source>in</source>
        <translation>in</translation>
    </message>
    <message>
        <source>All tabs</source>
        <translation>Alle tabbladen</translation>
    </message>
    <message>
        <source>Replace all</source>
        <translation>Alles vervangen</translation>
    </message>
    <message>
        <source>Every language</source>
        <translation>Alle talen</translation>
    </message>
    <message>
        <source>Find and replace in the names of every language, not only in the one shown</source>
        <translation>Zoeken en vervangen in de namen van alle talen, niet alleen in de getoonde</translation>
    </message>
</context>
<context>
    <name>app::FindCommands</name>
    <message>
        <source>No matches</source>
        <translation>Geen overeenkomsten</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 van %2</translation>
    </message>
    <message>
        <source>1 match</source>
        <translation>1 overeenkomst</translation>
    </message>
    <message>
        <source>%1 matches</source>
        <translation>%1 overeenkomsten</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Vervangen</translation>
    </message>
    <message>
        <source>No name changed</source>
        <translation>Geen naam gewijzigd</translation>
    </message>
    <message>
        <source>1 name changed</source>
        <translation>1 naam gewijzigd</translation>
    </message>
    <message>
        <source>%1 names changed</source>
        <translation>%1 namen gewijzigd</translation>
    </message>
</context>
<context>
    <name>app::GameCheckDialog</name>
    <message>
        <source>Check in game</source>
        <translation>In spel controleren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Running the game in %1 (%2 of %3)...</source>
        <translation>Het spel draait: %1 (%2 van %3)...</translation>
    </message>
    <message>
        <source>The check was cancelled.</source>
        <translation>De controle is geannuleerd.</translation>
    </message>
    <message>
        <source>The check could not be finished.</source>
        <translation>De controle kon niet worden voltooid.</translation>
    </message>
    <message>
        <source>The game shows the names as typed.</source>
        <translation>Het spel toont de namen zoals getypt.</translation>
    </message>
    <message>
        <source>The game does not show every name as typed.</source>
        <translation>Het spel toont niet elke naam zoals getypt.</translation>
    </message>
</context>
<context>
    <name>app::GameCheckModel</name>
    <message>
        <source>The game shows something else than was typed</source>
        <translation>Het spel toont iets anders dan er is getypt</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nee</translation>
    </message>
    <message>
        <source>Climate</source>
        <translation>Klimaat</translation>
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
        <translation>Getypte naam</translation>
    </message>
    <message>
        <source>Name in the game</source>
        <translation>Naam in het spel</translation>
    </message>
    <message>
        <source>Offered</source>
        <translation>Beschikbaar</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultaat</translation>
    </message>
</context>
<context>
    <name>app::GamePlays</name>
    <message>
        <source>The game ended as soon as it started.</source>
        <translation>Het spel stopte meteen na het starten.</translation>
    </message>
    <message>
        <source>The game ended as soon as it started: %1</source>
        <translation>Het spel stopte meteen na het starten: %1</translation>
    </message>
</context>
<context>
    <name>app::GrfCommands</name>
    <message>
        <source>There is no NFO file to encode yet: create or select one, then save the names</source>
        <translation>Er is nog geen NFO-bestand om te coderen: maak of kies er een en sla dan de namen op</translation>
    </message>
    <message>
        <source>There is no NFO file to check yet: create or select one, then save the names</source>
        <translation>Er is nog geen NFO-bestand om te controleren: maak of kies er een en sla dan de namen op</translation>
    </message>
    <message>
        <source>Choose the game&apos;s program file now?</source>
        <translation>Nu het programmabestand van het spel kiezen?</translation>
    </message>
    <message>
        <source>There is no NFO file to try yet: create or select one, then save the names</source>
        <translation>Er is nog geen NFO-bestand om te proberen: maak of kies er een en sla dan de namen op</translation>
    </message>
    <message>
        <source>%1 holds %2 real sprites, which the NFO does not hold: making the GRF replaces it without them. Replace it?</source>
        <translation>%1 bevat %2 echte sprites, die de NFO niet bevat: het maken van de GRF vervangt hem zonder die sprites. Vervangen?</translation>
    </message>
    <message>
        <source>Replace it</source>
        <translation>Vervangen</translation>
    </message>
    <message>
        <source>%1 holds 1 real sprite, which the NFO does not hold: making the GRF replaces it without it. Replace it?</source>
        <translation>%1 bevat 1 echte sprite, die de NFO niet bevat: het maken van de GRF vervangt hem zonder die sprite. Vervangen?</translation>
    </message>
</context>
<context>
    <name>app::GrfReportDialog</name>
    <message>
        <source>Make GRF</source>
        <translation>GRF maken</translation>
    </message>
    <message>
        <source>GRF file written: %1
%2 sprites, %3 names, %4 bytes.</source>
        <translation>GRF-bestand geschreven: %1
%2 sprites, %3 namen, %4 bytes.</translation>
    </message>
    <message>
        <source>1 warning; the bytes found are encoded:</source>
        <translation>1 waarschuwing; de gevonden bytes worden gecodeerd:</translation>
    </message>
    <message>
        <source>%1 warnings; the bytes found are encoded:</source>
        <translation>%1 waarschuwingen; de gevonden bytes worden gecodeerd:</translation>
    </message>
    <message>
        <source>... and %1 more.</source>
        <translation>... en nog %1.</translation>
    </message>
    <message>
        <source>Copy to the game&apos;s NewGRF folder</source>
        <translation>Naar de NewGRF-map van het spel kopiëren</translation>
    </message>
    <message>
        <source>Change folder...</source>
        <translation>Map wijzigen...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>The game&apos;s NewGRF folder: %1</source>
        <translation>NewGRF-map van het spel: %1</translation>
    </message>
    <message>
        <source>The game reads add-ons from %1 folders; the copy asks which one.</source>
        <translation>Het spel leest NewGRF&apos;s uit %1 mappen; bij het kopiëren wordt gevraagd naar welke.</translation>
    </message>
    <message>
        <source>The game&apos;s NewGRF folder</source>
        <translation>NewGRF-map van het spel</translation>
    </message>
    <message>
        <source>The game reads add-ons from each of these folders. Copy to:</source>
        <translation>Het spel leest NewGRF&apos;s uit elk van deze mappen. Kopiëren naar:</translation>
    </message>
    <message>
        <source>%1 in %2 is a link to %3. Replace the link with the new GRF?</source>
        <translation>%1 in %2 is een koppeling naar %3. De koppeling vervangen door de nieuwe GRF?</translation>
    </message>
    <message>
        <source>%1 is already in %2. Replace it?</source>
        <translation>%1 staat al in %2. Vervangen?</translation>
    </message>
    <message>
        <source>Copied to %1.</source>
        <translation>Gekopieerd naar %1.</translation>
    </message>
</context>
<context>
    <name>app::GridCommands</name>
    <message>
        <source>Cut</source>
        <translation>Knippen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Clear grids</source>
        <translation>Tabellen wissen</translation>
    </message>
    <message>
        <source>Clear only the names for all languages, or the names in every language?</source>
        <translation>Alleen de namen voor alle talen wissen, of de namen in elke taal?</translation>
    </message>
    <message>
        <source>Clear only the names in %1, or the names in every language?</source>
        <translation>Alleen de namen in %1 wissen, of de namen in elke taal?</translation>
    </message>
    <message>
        <source>Only for all languages</source>
        <translation>Alleen voor alle talen</translation>
    </message>
    <message>
        <source>Only %1</source>
        <translation>Alleen %1</translation>
    </message>
    <message>
        <source>Every language</source>
        <translation>Alle talen</translation>
    </message>
</context>
<context>
    <name>app::HeaderBinding</name>
    <message>
        <source>The file ID is empty: the file was saved with the GRF ID &quot;0000&quot;, which other add-ons may have too, and two add-ons with the same GRF ID cannot be used together. Type four characters of your own.</source>
        <translation>De bestands-ID is leeg: het bestand is opgeslagen met de GRF-ID &quot;0000&quot;, die andere NewGRF&apos;s ook kunnen hebben, en twee NewGRF&apos;s met dezelfde GRF-ID kunnen niet samen worden gebruikt. Typ vier eigen tekens.</translation>
    </message>
    <message>
        <source>The description is empty: the file was saved without one, so the add-on has no name in the game&apos;s list of NewGRFs.</source>
        <translation>De beschrijving is leeg: het bestand is zonder beschrijving opgeslagen, dus de NewGRF heeft geen naam in de NewGRF-lijst van het spel.</translation>
    </message>
    <message>
        <source>The climate condition in line %1 is in a form of the file&apos;s own, which Quorvane keeps as it is. Choosing a climate rewrites it as Quorvane writes it when the file is saved. Choose &quot;%2&quot;?</source>
        <translation>De klimaatvoorwaarde in regel %1 heeft een eigen vorm van het bestand, die Quorvane laat zoals hij is. Een klimaat kiezen herschrijft hem bij het opslaan van het bestand zoals Quorvane hem schrijft. &quot;%2&quot; kiezen?</translation>
    </message>
    <message>
        <source>As in the file</source>
        <translation>Zoals in het bestand</translation>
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
        <translation>Deze naam is %L1 bytes lang: geen GRF kan zo&apos;n lange naam bevatten. Hij wordt niet in zijn cel geopend om te bewerken; die neemt namen tot de %L2 bytes die een GRF kan bevatten. Typ eroverheen of plak een andere naam om hem te vervangen; Delete wist hem.</translation>
    </message>
</context>
<context>
    <name>app::NameTableModel</name>
    <message>
        <source>This name is %L1 bytes long: no GRF can hold a name this long.</source>
        <translation>Deze naam is %L1 bytes lang: geen GRF kan zo&apos;n lange naam bevatten.</translation>
    </message>
    <message>
        <source>%1 of %2 names entered</source>
        <translation>%1 van %2 namen ingevuld</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Vehicle Name</source>
        <translation>Voertuignaam</translation>
    </message>
    <message>
        <source>Change of text form</source>
        <translation>Tekstvorm wijzigen</translation>
    </message>
    <message>
        <source>No name in %1: its players see the name for all languages.</source>
        <translation>Geen naam in %1: spelers in die taal zien de naam voor alle talen.</translation>
    </message>
    <message>
        <source>No name in %1: its players see the name in %2.</source>
        <translation>Geen naam in %1: spelers in die taal zien de naam in %2.</translation>
    </message>
    <message>
        <source>No name in %1: its players see the game&apos;s own name.</source>
        <translation>Geen naam in %1: spelers in die taal zien de eigen naam van het spel.</translation>
    </message>
</context>
<context>
    <name>app::TAboutForm</name>
    <message>
        <source>About this program</source>
        <translation>Over dit programma</translation>
    </message>
    <message>
        <source>Version %1, released %2</source>
        <translation>Versie %1, uitgebracht op %2</translation>
    </message>
    <message>
        <source>Copyright © %1 the Quorvane developers</source>
        <translation>Copyright © %1 de ontwikkelaars van Quorvane</translation>
    </message>
    <message>
        <source>Made with C++ and Qt %1</source>
        <translation>Gemaakt met C++ en Qt %1</translation>
    </message>
    <message>
        <source>E-mail:</source>
        <translation>E-mail:</translation>
    </message>
    <message>
        <source>Website:</source>
        <translation>Website:</translation>
    </message>
    <message>
        <source>Quorvane is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License as published by the Free Software Foundation, either version 3 of the License, or (at your option) any later version.

It comes WITHOUT ANY WARRANTY; without even the implied warranty of MERCHANTABILITY or FITNESS FOR A PARTICULAR PURPOSE. The licence&apos;s full text and more: &lt;https://www.gnu.org/licenses/&gt;.</source>
        <translation>Quorvane is vrije software: je mag het verder verspreiden en/of wijzigen onder de voorwaarden van de GNU General Public License zoals gepubliceerd door de Free Software Foundation, ofwel versie 3 van de licentie, of (naar keuze) een latere versie.

Het komt ZONDER ENIGE GARANTIE; zelfs zonder de impliciete garantie van VERKOOPBAARHEID of GESCHIKTHEID VOOR EEN BEPAALD DOEL. De volledige tekst van de licentie en meer: &lt;https://www.gnu.org/licenses/&gt;.</translation>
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
        <translation>NFO maken/kiezen...</translation>
    </message>
    <message>
        <source>Create or select the NFO file (Ctrl+O)</source>
        <translation>Het NFO-bestand maken of kiezen (Ctrl+O)</translation>
    </message>
    <message>
        <source>Save NFO</source>
        <translation>NFO opslaan</translation>
    </message>
    <message>
        <source>Save the names to the NFO file (Ctrl+S)</source>
        <translation>De namen in het NFO-bestand opslaan (Ctrl+S)</translation>
    </message>
    <message>
        <source>Save NFO As...</source>
        <translation>NFO opslaan als...</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Over...</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Ongedaan maken</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Opnieuw</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Knippen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Plakken</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Find...</source>
        <translation>Zoeken...</translation>
    </message>
    <message>
        <source>Replace...</source>
        <translation>Vervangen...</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Volgende zoeken</translation>
    </message>
    <message>
        <source>Find Previous</source>
        <translation>Vorige zoeken</translation>
    </message>
    <message>
        <source>NFO file path:</source>
        <translation>Pad van NFO-bestand:</translation>
    </message>
    <message>
        <source>Climate:</source>
        <translation>Klimaat:</translation>
    </message>
    <message>
        <source>File ID:</source>
        <translation>Bestands-ID:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Beschrijving:</translation>
    </message>
    <message>
        <source>Copyright:</source>
        <translation>Copyright:</translation>
    </message>
    <message>
        <source>Clear grids</source>
        <translation>Tabellen wissen</translation>
    </message>
    <message>
        <source>GRF Encoding</source>
        <translation>GRF-codering</translation>
    </message>
    <message>
        <source>GRFCodec file path:</source>
        <translation>Pad van GRFCodec:</translation>
    </message>
    <message>
        <source>Choose the GRFCodec program</source>
        <translation>Het programma GRFCodec kiezen</translation>
    </message>
    <message>
        <source>Make GRF...</source>
        <translation>GRF maken...</translation>
    </message>
    <message>
        <source>Check in game</source>
        <translation>In spel controleren</translation>
    </message>
    <message>
        <source>Check in game in every climate</source>
        <translation>In spel controleren in elk klimaat</translation>
    </message>
    <message>
        <source>TTD NFO (*.nfo)</source>
        <translation>TTD NFO (*.nfo)</translation>
    </message>
    <message>
        <source>Save NFO As</source>
        <translation>NFO opslaan als</translation>
    </message>
    <message>
        <source>GRFCodec (%1)</source>
        <translation>GRFCodec (%1)</translation>
    </message>
    <message>
        <source>Choose the game&apos;s program</source>
        <translation>Het programma van het spel kiezen</translation>
    </message>
    <message>
        <source>The language whose names the grids show and edit</source>
        <translation>De taal waarvan de tabellen de namen tonen en bewerken</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message>
        <source>Create or select an NFO file</source>
        <translation>Een NFO-bestand maken of kiezen</translation>
    </message>
    <message>
        <source>Try in game</source>
        <translation>In spel proberen</translation>
    </message>
    <message>
        <source>The GRF ID, four characters: the game tells add-ons apart by it, and two add-ons with the same GRF ID cannot be used together.</source>
        <translation>De GRF-ID, vier tekens: het spel onderscheidt NewGRF&apos;s daaraan, en twee NewGRF&apos;s met dezelfde GRF-ID kunnen niet samen worden gebruikt.</translation>
    </message>
    <message>
        <source>The add-on&apos;s name in the game&apos;s list of NewGRFs.</source>
        <translation>De naam van de NewGRF in de NewGRF-lijst van het spel.</translation>
    </message>
    <message>
        <source>Shown as the add-on&apos;s description when it is chosen in the game&apos;s list of NewGRFs.</source>
        <translation>Getoond als beschrijving van de NewGRF wanneer die in de NewGRF-lijst van het spel is gekozen.</translation>
    </message>
    <message>
        <source>TTD add-on (*.grf)</source>
        <translation>TTD-NewGRF (*.grf)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle bestanden (*)</translation>
    </message>
</context>
<context>
    <name>game</name>
    <message>
        <source>Unicode text, %1 byte</source>
        <translation>Unicode-tekst, %1 byte</translation>
    </message>
    <message>
        <source>Unicode text, %1 bytes</source>
        <translation>Unicode-tekst, %1 bytes</translation>
    </message>
    <message>
        <source>8-bit text, %1 byte</source>
        <translation>8-bits tekst, %1 byte</translation>
    </message>
    <message>
        <source>8-bit text, %1 bytes</source>
        <translation>8-bits tekst, %1 bytes</translation>
    </message>
    <message>
        <source>the game shows an empty name here</source>
        <translation>het spel toont hier een lege naam</translation>
    </message>
    <message>
        <source>the game will show a broken text here</source>
        <translation>het spel toont hier een kapotte tekst</translation>
    </message>
    <message>
        <source>a control character, which the game does not draw</source>
        <translation>een besturingsteken, dat het spel niet tekent</translation>
    </message>
    <message>
        <source>in the range where the game keeps its own control codes (colours and text substitutions)</source>
        <translation>in het bereik waar het spel zijn eigen besturingscodes heeft (kleuren en tekstvervangingen)</translation>
    </message>
    <message>
        <source>a control code in the game (colours and text substitutions)</source>
        <translation>in het spel een besturingscode (kleuren en tekstvervangingen)</translation>
    </message>
    <message>
        <source>shown by the game as the euro sign</source>
        <translation>in het spel het euroteken</translation>
    </message>
    <message>
        <source>shown by the game as Y with diaeresis</source>
        <translation>in het spel een Y met trema</translation>
    </message>
    <message>
        <source>drawn by the game as a symbol (an arrow, tick, cross or vehicle sign)</source>
        <translation>in het spel een symbool (een pijl, vinkje, kruis of voertuigteken)</translation>
    </message>
    <message>
        <source>The language file ends in the middle of its strings.</source>
        <translation>Het taalbestand eindigt midden in zijn teksten.</translation>
    </message>
    <message>
        <source>It is not one of the game&apos;s language files.</source>
        <translation>Het is geen van de taalbestanden van het spel.</translation>
    </message>
</context>
<context>
    <name>grfbuild</name>
    <message>
        <source>OpenTTD was not found. Install the game and a base graphics set, or choose the game&apos;s program file.</source>
        <translation>OpenTTD is niet gevonden. Installeer het spel en een basisset voor graphics, of kies het programmabestand van het spel.</translation>
    </message>
    <message>
        <source>openttd.exe was looked for in %1, and on PATH.</source>
        <translation>Er is naar openttd.exe gezocht in %1 en in PATH.</translation>
    </message>
    <message>
        <source>OpenTTD was not found. Install the game and a base graphics set, for example with &quot;sudo apt-get install openttd openttd-opengfx&quot;, or choose the game&apos;s program file.</source>
        <translation>OpenTTD is niet gevonden. Installeer het spel en een basisset voor graphics, bijvoorbeeld met &quot;sudo apt-get install openttd openttd-opengfx&quot;, of kies het programmabestand van het spel.</translation>
    </message>
    <message>
        <source>The game program &quot;%1&quot; was not found or cannot be run.</source>
        <translation>Het spelprogramma &quot;%1&quot; is niet gevonden of kan niet worden uitgevoerd.</translation>
    </message>
    <message>
        <source>The game &quot;%1&quot; is a %2 package, which runs in a sandbox with folders of its own; it cannot be started without the game&apos;s own settings, saves and add-ons. Install OpenTTD from the system&apos;s packages (openttd) or choose another program file.</source>
        <translation>Het spel &quot;%1&quot; is een %2-pakket, dat in een sandbox met eigen mappen draait; het kan niet worden gestart zonder de eigen instellingen, opgeslagen spellen en NewGRF&apos;s van het spel. Installeer OpenTTD uit de pakketten van het systeem (openttd) of kies een ander programmabestand.</translation>
    </message>
    <message>
        <source>Cannot create a temporary folder for the game: %1</source>
        <translation>Kan geen tijdelijke map voor het spel maken: %1</translation>
    </message>
    <message>
        <source>Cannot write the game&apos;s files into &quot;%1&quot;.</source>
        <translation>Kan de bestanden van het spel niet naar &quot;%1&quot; schrijven.</translation>
    </message>
    <message>
        <source>The game &quot;%1&quot; could not be started: %2</source>
        <translation>Het spel &quot;%1&quot; kon niet worden gestart: %2</translation>
    </message>
    <message>
        <source>The game wrote more than %1 MB while checking in %2, far more than a check needs; it was stopped.</source>
        <translation>Het spel schreef meer dan %1 MB tijdens de controle (%2), veel meer dan een controle nodig heeft; het is gestopt.</translation>
    </message>
    <message>
        <source>The game stopped unexpectedly while checking in %1.</source>
        <translation>Het spel stopte onverwacht tijdens de controle (%1).</translation>
    </message>
    <message>
        <source>The game did not finish within 1 second.</source>
        <translation>Het spel was niet binnen 1 seconde klaar.</translation>
    </message>
    <message>
        <source>The game did not finish within %1 seconds.</source>
        <translation>Het spel was niet binnen %1 seconden klaar.</translation>
    </message>
    <message>
        <source>GRFCodec cannot be started on &quot;%1&quot;: the console (cmd.exe) would take the part between two &quot;%&quot; for a variable&apos;s name. Rename the file or folder without &quot;%&quot;, or leave the GRFCodec path empty to use the built-in encoder</source>
        <translation>GRFCodec kan niet worden gestart op &quot;%1&quot;: de console (cmd.exe) zou het deel tussen twee &quot;%&quot; als naam van een variabele opvatten. Geef het bestand of de map een naam zonder &quot;%&quot;, of laat het GRFCodec-pad leeg om de ingebouwde encoder te gebruiken</translation>
    </message>
    <message>
        <source>&quot;**&quot; includes a binary file, which the built-in encoder cannot encode; set the GRFCodec path to encode this file</source>
        <translation>&quot;**&quot; voegt een binair bestand in, dat de ingebouwde encoder niet kan coderen; stel het GRFCodec-pad in om dit bestand te coderen</translation>
    </message>
    <message>
        <source>sprite number %1 where %2 was expected; it is encoded as sprite %2</source>
        <translation>spritenummer %1 waar %2 werd verwacht; hij wordt gecodeerd als sprite %2</translation>
    </message>
    <message>
        <source>%1 is a real sprite (a picture from a file), which the built-in encoder cannot encode; set the GRFCodec path to encode this file</source>
        <translation>%1 is een echte sprite (een afbeelding uit een bestand), die de ingebouwde encoder niet kan coderen; stel het GRFCodec-pad in om dit bestand te coderen</translation>
    </message>
    <message>
        <source>sprite %1 says %2 bytes but has %3; the %3 bytes are encoded</source>
        <translation>sprite %1 noemt %2 bytes maar heeft er %3; de %3 bytes worden gecodeerd</translation>
    </message>
    <message>
        <source>Line %1: %2.</source>
        <translation>Regel %1: %2.</translation>
    </message>
    <message>
        <source>Cannot encode &quot;%1&quot;. %2</source>
        <translation>Kan &quot;%1&quot; niet coderen. %2</translation>
    </message>
    <message>
        <source>It is the NFO file being encoded</source>
        <translation>Het is het NFO-bestand dat wordt gecodeerd</translation>
    </message>
    <message>
        <source>The console (cmd.exe) could not be started to run GRFCodec in</source>
        <translation>De console (cmd.exe) kon niet worden gestart om GRFCodec in uit te voeren</translation>
    </message>
    <message>
        <source>No terminal program found to run GRFCodec in (looked for %1).</source>
        <translation>Geen terminalprogramma gevonden om GRFCodec in uit te voeren (gezocht naar %1).</translation>
    </message>
    <message>
        <source>GRFCodec has finished. Press Enter to close this window.</source>
        <translation>GRFCodec is klaar. Druk op Enter om dit venster te sluiten.</translation>
    </message>
    <message>
        <source>No terminal program could be started to run GRFCodec in (tried %1).</source>
        <translation>Geen terminalprogramma kon worden gestart om GRFCodec in uit te voeren (geprobeerd: %1).</translation>
    </message>
    <message>
        <source>Cannot create folder &quot;%1&quot;. %2</source>
        <translation>Kan map &quot;%1&quot; niet maken. %2</translation>
    </message>
    <message>
        <source>Cannot create a folder for the game: %1</source>
        <translation>Kan geen map voor het spel maken: %1</translation>
    </message>
    <message>
        <source>The game stopped with exit code %1.</source>
        <translation>Het spel stopte met afsluitcode %1.</translation>
    </message>
    <message>
        <source>The game stopped with exit code %1: %2</source>
        <translation>Het spel stopte met afsluitcode %1: %2</translation>
    </message>
    <message>
        <source>Install a base graphics set such as openttd-opengfx.</source>
        <translation>Installeer een basisset voor graphics, zoals openttd-opengfx.</translation>
    </message>
    <message>
        <source>The game did not run the check script; it needs OpenTTD 13 or later.</source>
        <translation>Het spel heeft het controlescript niet uitgevoerd; daarvoor is OpenTTD 13 of later nodig.</translation>
    </message>
    <message>
        <source>The game ended before the check script had listed every vehicle.</source>
        <translation>Het spel stopte voordat het controlescript elk voertuig had opgesomd.</translation>
    </message>
    <message>
        <source>not offered in %1</source>
        <translation>niet beschikbaar in %1</translation>
    </message>
    <message>
        <source>offered</source>
        <translation>beschikbaar</translation>
    </message>
    <message>
        <source>shows something else</source>
        <translation>toont iets anders</translation>
    </message>
    <message>
        <source>shows as typed; needs a font set in the game</source>
        <translation>zoals getypt; vereist een in het spel ingesteld lettertype</translation>
    </message>
    <message>
        <source>shows as typed</source>
        <translation>zoals getypt</translation>
    </message>
    <message>
        <source>Language 0x%1</source>
        <translation>Taal 0x%1</translation>
    </message>
    <message>
        <source>%1, in %2</source>
        <translation>%1, taal: %2</translation>
    </message>
    <message>
        <source>the add-on &quot;%1&quot; is active</source>
        <translation>de NewGRF &quot;%1&quot; is actief</translation>
    </message>
    <message>
        <source>the add-on &quot;%1&quot; is disabled in this climate</source>
        <translation>de NewGRF &quot;%1&quot; is in dit klimaat uitgeschakeld</translation>
    </message>
    <message>
        <source>the game did not load the add-on</source>
        <translation>het spel heeft de NewGRF niet geladen</translation>
    </message>
    <message>
        <source>the game offers 1 vehicle</source>
        <translation>het spel biedt 1 voertuig aan</translation>
    </message>
    <message>
        <source>the game offers %1 vehicles</source>
        <translation>het spel biedt %1 voertuigen aan</translation>
    </message>
    <message>
        <source>%1 of %2 typed names show as typed</source>
        <translation>%1 van %2 getypte namen verschijnen zoals getypt</translation>
    </message>
    <message>
        <source>1 name is for a vehicle not offered in %1</source>
        <translation>1 naam is voor een voertuig dat in %1 niet beschikbaar is</translation>
    </message>
    <message>
        <source>%1 names are for vehicles not offered in %2</source>
        <translation>%1 namen zijn voor voertuigen die in %2 niet beschikbaar zijn</translation>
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
        <translation>Het spel meldt: %1</translation>
    </message>
    <message>
        <source>%1: the add-on &quot;%2&quot; is disabled in this climate, as made: it is for %3 only.</source>
        <translation>%1: de NewGRF &quot;%2&quot; is in dit klimaat uitgeschakeld, zoals bedoeld: hij is alleen voor %3.</translation>
    </message>
    <message>
        <source>The GRF file is damaged: at offset %1 expected %2, found %3</source>
        <translation>Het GRF-bestand is beschadigd: op offset %1 verwacht: %2; gevonden: %3</translation>
    </message>
    <message>
        <source>The GRF file is cut short: at offset %1 expected %2, but the file ends at offset %3</source>
        <translation>Het GRF-bestand is afgekapt: op offset %1 verwacht: %2, maar het bestand eindigt op offset %3</translation>
    </message>
    <message>
        <source>1 byte</source>
        <translation>1 byte</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 bytes</translation>
    </message>
    <message>
        <source>the real sprite&apos;s %1 of data</source>
        <translation>de %1 gegevens van de echte sprite</translation>
    </message>
    <message>
        <source>the next code of the real sprite at offset %1, which decodes to %2</source>
        <translation>de volgende code van de echte sprite op offset %1, die decodeert tot %2</translation>
    </message>
    <message>
        <source>a run of at most %1 in the real sprite at offset %2</source>
        <translation>een reeks van hoogstens %1 in de echte sprite op offset %2</translation>
    </message>
    <message>
        <source>one of %1</source>
        <translation>een van %1</translation>
    </message>
    <message>
        <source>a run of %1 in the real sprite at offset %2</source>
        <translation>een reeks van %1 in de echte sprite op offset %2</translation>
    </message>
    <message>
        <source>the distance of a copy in the real sprite at offset %1</source>
        <translation>de afstand van een kopie in de echte sprite op offset %1</translation>
    </message>
    <message>
        <source>a copy of at most %1 from at most %2 back in the real sprite at offset %3</source>
        <translation>een kopie van hoogstens %1 van hoogstens %2 terug in de echte sprite op offset %3</translation>
    </message>
    <message>
        <source>one of %1 from %2 back</source>
        <translation>een van %1 van %2 terug</translation>
    </message>
    <message>
        <source>a sprite&apos;s size (2 bytes), or 00 00 after the last</source>
        <translation>de grootte van een sprite (2 bytes), of 00 00 na de laatste</translation>
    </message>
    <message>
        <source>the type of the sprite at offset %1</source>
        <translation>het type van de sprite op offset %1</translation>
    </message>
    <message>
        <source>a pseudo-sprite of %1</source>
        <translation>een pseudosprite van %1</translation>
    </message>
    <message>
        <source>the rest of a real sprite&apos;s head (7 bytes)</source>
        <translation>de rest van de kop van een echte sprite (7 bytes)</translation>
    </message>
    <message>
        <source>a real sprite of at least 8 bytes</source>
        <translation>een echte sprite van minstens 8 bytes</translation>
    </message>
    <message>
        <source>a size of %1</source>
        <translation>een grootte van %1</translation>
    </message>
    <message>
        <source>the sprite section&apos;s offset (4 bytes)</source>
        <translation>de offset van de spritesectie (4 bytes)</translation>
    </message>
    <message>
        <source>the offset of a sprite section within the file, which ends at offset %1</source>
        <translation>de offset van een spritesectie binnen het bestand, dat eindigt op offset %1</translation>
    </message>
    <message>
        <source>one that points to offset %1</source>
        <translation>een die naar offset %1 wijst</translation>
    </message>
    <message>
        <source>the compression byte 00</source>
        <translation>de compressiebyte 00</translation>
    </message>
    <message>
        <source>a sprite&apos;s size (4 bytes), or 00 00 00 00 after the last</source>
        <translation>de grootte van een sprite (4 bytes), of 00 00 00 00 na de laatste</translation>
    </message>
    <message>
        <source>a sprite reference of 4 bytes</source>
        <translation>een spriteverwijzing van 4 bytes</translation>
    </message>
    <message>
        <source>the sprite section ID of a real sprite (4 bytes)</source>
        <translation>de ID van de spritesectie van een echte sprite (4 bytes)</translation>
    </message>
    <message>
        <source>a pseudo-sprite (FF) or a reference to a real sprite (FD)</source>
        <translation>een pseudosprite (FF) of een verwijzing naar een echte sprite (FD)</translation>
    </message>
    <message>
        <source>a sprite section ID (4 bytes), or 00 00 00 00 after the last</source>
        <translation>een ID van een spritesectie (4 bytes), of 00 00 00 00 na de laatste</translation>
    </message>
    <message>
        <source>the size of a sprite section entry (4 bytes)</source>
        <translation>de grootte van een item van de spritesectie (4 bytes)</translation>
    </message>
    <message>
        <source>a sprite section entry of %1</source>
        <translation>een item van de spritesectie van %1</translation>
    </message>
    <message>
        <source>sprite 0 (04 00 00 00 FF and the sprite count)</source>
        <translation>sprite 0 (04 00 00 00 FF en het aantal sprites)</translation>
    </message>
    <message>
        <source>another sprite</source>
        <translation>nog een sprite</translation>
    </message>
    <message>
        <source>the end of the sprites</source>
        <translation>het einde van de sprites</translation>
    </message>
    <message>
        <source>This is not a GRF file: at offset 0 expected sprite 0 (04 00 FF and the sprite count) or the signature of GRF container version 2 (00 00 47 52 46 82 0D 0A 1A 0A)</source>
        <translation>Dit is geen GRF-bestand: op offset 0 verwacht: sprite 0 (04 00 FF en het aantal sprites) of de handtekening van GRF-containerversie 2 (00 00 47 52 46 82 0D 0A 1A 0A)</translation>
    </message>
</context>
<context>
    <name>nfo</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; is geen geldig geheel getal</translation>
    </message>
    <message>
        <source>Version/Copyright line not found</source>
        <translation>Versie-/copyrightregel niet gevonden</translation>
    </message>
    <message>
        <source>Line %1: %2.</source>
        <translation>Regel %1: %2.</translation>
    </message>
    <message>
        <source>the line has more than %1 characters, more than any sprite needs: a sprite holds at most %2 bytes</source>
        <translation>de regel heeft meer dan %1 tekens, meer dan een sprite nodig heeft: een sprite bevat hoogstens %2 bytes</translation>
    </message>
    <message>
        <source>the file is empty; GRFCodec needs a first line beginning with &quot;// &quot;</source>
        <translation>het bestand is leeg; GRFCodec heeft een eerste regel nodig die begint met &quot;// &quot;</translation>
    </message>
    <message>
        <source>GRFCodec needs a first line beginning with &quot;// &quot;; found %1</source>
        <translation>GRFCodec heeft een eerste regel nodig die begint met &quot;// &quot;; gevonden: %1</translation>
    </message>
    <message>
        <source>after %1 GRFCodec skips this line as the format line; found %2</source>
        <translation>na %1 slaat GRFCodec deze regel over als formaatregel; gevonden: %2</translation>
    </message>
    <message>
        <source>after %1 GRFCodec reads no sprite until a line beginning with &quot;// Format: &quot;, and there is none</source>
        <translation>na %1 leest GRFCodec geen sprite tot een regel die begint met &quot;// Format: &quot;, en die is er niet</translation>
    </message>
    <message>
        <source>after %1 GRFCodec skips every line up to the one beginning with &quot;// Format: &quot;, this one too; found %2</source>
        <translation>na %1 slaat GRFCodec elke regel over tot de regel die begint met &quot;// Format: &quot;, ook deze; gevonden: %2</translation>
    </message>
    <message>
        <source>sprite number %1 is larger than GRFCodec reads</source>
        <translation>spritenummer %1 is groter dan GRFCodec leest</translation>
    </message>
    <message>
        <source>%1 adds a form to a real sprite, and no real sprite comes before it</source>
        <translation>%1 voegt een vorm toe aan een echte sprite, maar er gaat geen echte sprite aan vooraf</translation>
    </message>
    <message>
        <source>a byte count was expected after &quot;*&quot;; found %1</source>
        <translation>na &quot;*&quot; werd een aantal bytes verwacht; gevonden: %1</translation>
    </message>
    <message>
        <source>byte count %1 is larger than GRFCodec reads</source>
        <translation>aantal bytes %1 is groter dan GRFCodec leest</translation>
    </message>
    <message>
        <source>GRFCodec reads quoted text on a line that continues a sprite only in files of Info version 5 or later; found %1</source>
        <translation>GRFCodec leest tekst tussen aanhalingstekens op een regel die een sprite voortzet alleen in bestanden van Info version 5 of later; gevonden: %1</translation>
    </message>
    <message>
        <source>found %1 where a sprite line &quot;N * SIZE XX XX ...&quot; or a comment was expected; hex pairs continue a sprite only after its first byte</source>
        <translation>%1 gevonden waar een spriteregel &quot;N * SIZE XX XX ...&quot; of een opmerking werd verwacht; hexparen zetten een sprite pas na zijn eerste byte voort</translation>
    </message>
    <message>
        <source>found %1 where a sprite line &quot;N * SIZE XX XX ...&quot; or a comment was expected</source>
        <translation>%1 gevonden waar een spriteregel &quot;N * SIZE XX XX ...&quot; of een opmerking werd verwacht</translation>
    </message>
    <message>
        <source>%1 is not a hex pair; each byte is two of the digits 0-9 and A-F, with a space or tab between bytes</source>
        <translation>%1 is geen hexpaar; elke byte bestaat uit twee van de cijfers 0-9 en A-F, met een spatie of tab tussen de bytes</translation>
    </message>
    <message>
        <source>sprite %1 has more than %2 bytes, the most a sprite holds in a GRF of container version 1</source>
        <translation>sprite %1 heeft meer dan %2 bytes, het maximum voor een sprite in een GRF van containerversie 1</translation>
    </message>
    <message>
        <source>the quoted text %1 has no closing quote on its line</source>
        <translation>de tekst tussen aanhalingstekens %1 heeft geen sluitend aanhalingsteken op zijn regel</translation>
    </message>
    <message>
        <source>the escape %1 in quoted text is not one GRFCodec reads; \U takes up to four hex digits</source>
        <translation>de escapereeks %1 in tekst tussen aanhalingstekens leest GRFCodec niet; \U neemt tot vier hexcijfers</translation>
    </message>
    <message>
        <source>the escape %1 in quoted text is not one GRFCodec reads; it reads \n, \&quot;, \\, \XX and \UXXXX</source>
        <translation>de escapereeks %1 in tekst tussen aanhalingstekens leest GRFCodec niet; het leest \n, \&quot;, \\, \XX en \UXXXX</translation>
    </message>
    <message>
        <source>the escape %1 is read by GRFCodec only in files of Info version 7 or later</source>
        <translation>de escapereeks %1 leest GRFCodec alleen in bestanden van Info version 7 of later</translation>
    </message>
    <message>
        <source>the escape %1 is not one GRFCodec reads; \b, \w and \d take a decimal number, &quot;x&quot; and a hexadecimal one, or (\w and \d) a date</source>
        <translation>de escapereeks %1 leest GRFCodec niet; \b, \w en \d nemen een decimaal getal, &quot;x&quot; en een hexadecimaal getal, of (\w en \d) een datum</translation>
    </message>
    <message>
        <source>the escape %1 holds a value larger than %2</source>
        <translation>de escapereeks %1 bevat een waarde groter dan %2</translation>
    </message>
    <message>
        <source>the escape %1 is not one GRFCodec knows</source>
        <translation>de escapereeks %1 kent GRFCodec niet</translation>
    </message>
    <message>
        <source>sprite %1 has no bytes</source>
        <translation>sprite %1 heeft geen bytes</translation>
    </message>
</context>
<context>
    <name>settings</name>
    <message>
        <source>Unable to write to %1 (%2).</source>
        <translation>Kan niet schrijven naar %1 (%2).</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Kan niet schrijven naar %1</translation>
    </message>
</context>
<context>
    <name>storage</name>
    <message>
        <source>Stream write error (%1).</source>
        <translation>Schrijffout in gegevensstroom (%1).</translation>
    </message>
    <message>
        <source>Stream write error (%1). The file could not be put back as it was; its previous content is kept in &quot;%2&quot;.</source>
        <translation>Schrijffout in gegevensstroom (%1). Het bestand kon niet worden hersteld; de vorige inhoud staat in &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Kan bestand &quot;%1&quot; niet maken. %2</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Kan bestand &quot;%1&quot; niet openen. %2</translation>
    </message>
    <message>
        <source>It is a named pipe, not a regular file</source>
        <translation>Het is een named pipe, geen gewoon bestand</translation>
    </message>
    <message>
        <source>It is a character device, not a regular file</source>
        <translation>Het is een tekenapparaat, geen gewoon bestand</translation>
    </message>
    <message>
        <source>It is a block device, not a regular file</source>
        <translation>Het is een blokapparaat, geen gewoon bestand</translation>
    </message>
    <message>
        <source>It is a socket, not a regular file</source>
        <translation>Het is een socket, geen gewoon bestand</translation>
    </message>
    <message>
        <source>It holds %1 bytes, too many to load into memory</source>
        <translation>Het bevat %1 bytes, te veel om in het geheugen te laden</translation>
    </message>
    <message>
        <source>It is a device, not a regular file</source>
        <translation>Het is een apparaat, geen gewoon bestand</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; is reserved by Windows for a device</source>
        <translation>De naam &quot;%1&quot; is door Windows gereserveerd voor een apparaat</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; ends in a dot, which Windows does not keep in a file name</source>
        <translation>De naam &quot;%1&quot; eindigt op een punt, die Windows niet in een bestandsnaam bewaart</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; ends in a space, which Windows does not keep in a file name</source>
        <translation>De naam &quot;%1&quot; eindigt op een spatie, die Windows niet in een bestandsnaam bewaart</translation>
    </message>
    <message>
        <source>It is a folder, not a regular file</source>
        <translation>Het is een map, geen gewoon bestand</translation>
    </message>
    <message>
        <source>It is not a regular file</source>
        <translation>Het is geen gewoon bestand</translation>
    </message>
</context>
</TS>
