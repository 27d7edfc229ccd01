<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>cannot start the window program &quot;%1&quot;: %2</source>
        <translation>nelze spustit okenní program „%1“: %2</translation>
    </message>
    <message>
        <source>cannot start the program &quot;%1&quot;: %2</source>
        <translation>nelze spustit program „%1“: %2</translation>
    </message>
    <message>
        <source>--interface-language needs a language code, such as de or pt_BR</source>
        <translation>--interface-language vyžaduje kód jazyka, např. de nebo pt_BR</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>neznámý přepínač „%1“</translation>
    </message>
    <message>
        <source>--make-grf needs the NFO file to encode</source>
        <translation>--make-grf vyžaduje soubor NFO, který se má zakódovat</translation>
    </message>
    <message>
        <source>--make-grf takes an NFO file and a GRF file, no more</source>
        <translation>--make-grf přijímá soubor NFO a soubor GRF, nic víc</translation>
    </message>
    <message>
        <source>only one NFO file can be opened</source>
        <translation>lze otevřít jen jeden soubor NFO</translation>
    </message>
    <message>
        <source>%1:%2: warning: %3</source>
        <extracomment>As compilers say it, so that editors find the line: FILE:LINE: warning: TEXT</extracomment>
        <translation>%1:%2: varování: %3</translation>
    </message>
    <message>
        <source>%1: warning: %2 more warnings not shown</source>
        <translation>%1: varování: další nezobrazená varování: %2</translation>
    </message>
    <message>
        <source>%1:%2: error: %3</source>
        <extracomment>As compilers say it, so that editors find the line: FILE:LINE: error: TEXT</extracomment>
        <translation>%1:%2: chyba: %3</translation>
    </message>
    <message>
        <source>Try &apos;quorvane --help&apos; for more information.</source>
        <translation>Více informací zobrazí příkaz „quorvane --help“.</translation>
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
        <translation>Použití:
  quorvane [SOUBOR.nfo|SOUBOR.grf]
  quorvane --make-grf NÁZEV.nfo [VÝSTUP.grf]
  quorvane --check-in-game NÁZEV.nfo|NÁZEV.grf [KLIMA] [--language JAZYK]
  quorvane --play NÁZEV.nfo [KLIMA] [--language JAZYK]

Upravuje nové názvy původních vozidel TTD a ukládá je jako soubor NFO,
textovou podobu doplňku GRF.

  SOUBOR.nfo           otevřít tento soubor NFO v okně
  SOUBOR.grf           otevřít GRF tohoto doplňku v okně, aby ho šlo uložit
                       jako NFO
  --make-grf NÁZEV.nfo [VÝSTUP.grf]
                       zakódovat NÁZEV.nfo do VÝSTUP.grf (není-li zadán, do
                       NÁZEV.grf vedle něj) vestavěným kodérem, bez okna;
                       varování jdou na standardní chybový výstup
  --check-in-game NÁZEV.nfo|NÁZEV.grf [KLIMA]
                       spustit nainstalovanou hru s doplňkem a vypsat, co
                       ukazuje u každého vozidla; KLIMA je temperate, arctic,
                       tropical, toyland nebo all; --language russian spustí
                       hru v tomto jazyce a porovná, co vidí její hráči,
                       --language all v každém jazyce, v němž má soubor názvy
  --play NÁZEV.nfo [KLIMA] [--language JAZYK]
                       spustit nainstalovanou hru v okně s novou hrou v klimatu
                       KLIMA (není-li zadáno, v klimatu souboru) a se zapnutým
                       doplňkem, ve vlastní složce hry, v jazyce JAZYK (název
                       jeho jazykového souboru, např. russian); skončí, jakmile
                       hra běží (0), nebo s kódem 1, nepodařilo-li se ji
                       spustit
  --interface-language KÓD
                       vlastní texty programu v tomto jazyce (např. de nebo
                       pt_BR) místo jazyka systému
  -h, --help           zobrazit tuto nápovědu a skončit
  --version            zobrazit verzi a skončit

Návratový kód --make-grf: 0, když je soubor GRF zapsán, 1, když není,
2 při chybném příkazovém řádku.
</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Vehicle Name Editor</source>
        <extracomment>The desktop entry&apos;s GenericName: what kind of program Quorvane is, in a few words.</extracomment>
        <translation>Editor názvů vozidel</translation>
    </message>
    <message>
        <source>Give TTD&apos;s original vehicles new names and write them as an NFO add-on for GRFCodec</source>
        <extracomment>The desktop entry&apos;s Comment, shown as the program&apos;s tooltip in menus.</extracomment>
        <translation>Dejte původním vozidlům TTD nové názvy a zapište je jako doplněk NFO pro GRFCodec</translation>
    </message>
</context>
<context>
    <name>EditHistory</name>
    <message>
        <source>Change climate</source>
        <translation>Změna klimatu</translation>
    </message>
</context>
<context>
    <name>ErrorBox</name>
    <message>
        <source>An unexpected error occurred</source>
        <translation>Došlo k neočekávané chybě</translation>
    </message>
    <message>
        <source>There is not enough memory to complete this operation</source>
        <translation>K dokončení této operace není dost paměti</translation>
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
        <translation>%1 a %2</translation>
    </message>
    <message>
        <source>All climates</source>
        <translation>Všechna klimata</translation>
    </message>
</context>
<context>
    <name>GridClipboard</name>
    <message>
        <source>Paste</source>
        <translation>Vložení</translation>
    </message>
    <message>
        <source>%1 of %2 lines does not fit</source>
        <translation>%1 z %2 řádků se nevejde</translation>
    </message>
    <message>
        <source>%1 of %2 lines do not fit</source>
        <translation>%1 z %2 řádků se nevejde</translation>
    </message>
    <message>
        <source>Nothing was pasted: %1 below row %3; the last row is %4.</source>
        <translation>Nic nebylo vloženo: %1 pod řádek %3; poslední řádek je %4.</translation>
    </message>
    <message>
        <source>Nothing was pasted: line %1, character %2: %3</source>
        <translation>Nic nebylo vloženo: řádek %1, znak %2: %3</translation>
    </message>
    <message>
        <source>The first line, &quot;%1&quot;, was left out: it does not fit the lines below it, as a heading does not. The other lines were pasted.</source>
        <translation>První řádek, „%1“, byl vynechán: neodpovídá řádkům pod ním, stejně jako záhlaví. Ostatní řádky byly vloženy.</translation>
    </message>
</context>
<context>
    <name>LanguageNames</name>
    <message>
        <source>Language 0x%1</source>
        <translation>Jazyk 0x%1</translation>
    </message>
    <message>
        <source>All languages</source>
        <translation>Všechny jazyky</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>all languages</source>
        <translation>všechny jazyky</translation>
    </message>
</context>
<context>
    <name>NameCellDelegate</name>
    <message>
        <source>A name edited in its cell holds at most %L1 characters: no GRF can hold a longer one.</source>
        <translation>Název upravovaný v buňce může mít nejvýše %L1 znaků: delší se nevejde do žádného GRF.</translation>
    </message>
</context>
<context>
    <name>TextBinding</name>
    <message>
        <source>NUL (%1) cannot be stored in an NFO file.</source>
        <translation>Znak NUL (%1) nelze uložit do souboru NFO.</translation>
    </message>
    <message>
        <source>%1 is half of a character and cannot be stored in an NFO file.</source>
        <translation>%1 je polovina znaku a nelze ji uložit do souboru NFO.</translation>
    </message>
    <message>
        <source>“%1” (%2) cannot be part of the file ID; only Latin-1 characters can.</source>
        <translation>Znak „%1“ (%2) nemůže být součástí ID souboru; mohou jím být jen znaky Latin-1.</translation>
    </message>
    <message>
        <source>“%1” (%2) cannot be stored in an NFO file.</source>
        <translation>Znak „%1“ (%2) nelze uložit do souboru NFO.</translation>
    </message>
    <message>
        <source>Store as Unicode text</source>
        <translation>Uložit jako text Unicode</translation>
    </message>
    <message>
        <source>Store as 8-bit text</source>
        <translation>Uložit jako 8bitový text</translation>
    </message>
</context>
<context>
    <name>VehicleHints</name>
    <message>
        <source>This text is the Unicode marker (C3 9E) alone: %1.</source>
        <translation>Tento text je jen značka Unicode (C3 9E): %1.</translation>
    </message>
    <message>
        <source>Its bytes begin with the Unicode marker (C3 9E), but the rest is not valid UTF-8: %1.</source>
        <translation>Jeho bajty začínají značkou Unicode (C3 9E), ale zbytek není platné UTF-8: %1.</translation>
    </message>
    <message>
        <source>“%1” (%2) is %3.</source>
        <translation>„%1“ (%2): %3.</translation>
    </message>
    <message>
        <source>Character %1 is %2.</source>
        <translation>Znak %1: %2.</translation>
    </message>
    <message>
        <source>Byte %1 is %2.</source>
        <translation>Bajt %1: %2.</translation>
    </message>
    <message>
        <source>Offered in %1.</source>
        <translation>Nabízeno: %1.</translation>
    </message>
    <message>
        <source>Not offered in %1: players in this climate will not see the name.</source>
        <translation>Nenabízeno (%1): hráči v tomto klimatu název neuvidí.</translation>
    </message>
    <message>
        <source>The game will not print every character here as typed:</source>
        <translation>Hra zde nevypíše všechny znaky tak, jak byly napsány:</translation>
    </message>
    <message>
        <source>The game&apos;s own sprite font has no letters beyond Latin-1: players see &quot;?&quot; for the others here (Cyrillic, for example) unless they set a TrueType font that has them in openttd.cfg (small_font, medium_font and large_font), or play a game version that ships such fonts (OpenTTD 14 and later, for Latin, Greek and Cyrillic).</source>
        <translation>Vlastní spritové písmo hry nemá písmena mimo Latin-1: místo ostatních (například cyrilice) zde hráči vidí „?“, pokud si v openttd.cfg nenastaví písmo TrueType, které je obsahuje (small_font, medium_font a large_font), nebo nehrají verzi hry, která taková písma přináší (OpenTTD 14 a novější, pro latinku, řečtinu a cyrilici).</translation>
    </message>
    <message>
        <source>Some names have letters beyond Latin-1, which the game&apos;s own sprite font lacks: players see &quot;?&quot; for them unless they set a TrueType font that has them in openttd.cfg (small_font, medium_font and large_font), or play a game version that ships such fonts (OpenTTD 14 and later, for Latin, Greek and Cyrillic).</source>
        <translation>Některé názvy mají písmena mimo Latin-1, která vlastní spritové písmo hry nemá: místo nich hráči vidí „?“, pokud si v openttd.cfg nenastaví písmo TrueType, které je obsahuje (small_font, medium_font a large_font), nebo nehrají verzi hry, která taková písma přináší (OpenTTD 14 a novější, pro latinku, řečtinu a cyrilici).</translation>
    </message>
</context>
<context>
    <name>app</name>
    <message>
        <source>The file &quot;%1&quot; is neither an .nfo nor a .grf file.</source>
        <translation>Soubor „%1“ není soubor .nfo ani .grf.</translation>
    </message>
    <message>
        <source>Unknown climate &quot;%1&quot;; use temperate, arctic, tropical, toyland or all.</source>
        <translation>Neznámé klima „%1“; použijte temperate, arctic, tropical, toyland nebo all.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not an .nfo file.</source>
        <translation>Soubor „%1“ není soubor .nfo.</translation>
    </message>
    <message>
        <source>Unknown climate &quot;%1&quot;; use temperate, arctic, tropical or toyland.</source>
        <translation>Neznámé klima „%1“; použijte temperate, arctic, tropical nebo toyland.</translation>
    </message>
    <message>
        <source>The game ended as soon as it started.</source>
        <translation>Hra skončila hned po spuštění.</translation>
    </message>
    <message>
        <source>The game ended as soon as it started: %1</source>
        <translation>Hra skončila hned po spuštění: %1</translation>
    </message>
    <message>
        <source>The game runs as process %1.</source>
        <translation>Hra běží jako proces %1.</translation>
    </message>
    <message>
        <source>Its folder &quot;%1&quot; is removed when Quorvane next starts after the game has ended.</source>
        <translation>Její složka „%1“ bude odstraněna při příštím spuštění Quorvane po skončení hry.</translation>
    </message>
    <message>
        <source>Usage: quorvane --play NAME.nfo [temperate|arctic|tropical|toyland] [--language NAME|all]</source>
        <translation>Použití: quorvane --play NÁZEV.nfo [temperate|arctic|tropical|toyland] [--language JAZYK|all]</translation>
    </message>
    <message>
        <source>Unknown language &quot;%1&quot;; use the name of one of the game&apos;s language files, such as russian, or all.</source>
        <translation>Neznámý jazyk „%1“; použijte název jednoho z jazykových souborů hry, např. russian, nebo all.</translation>
    </message>
    <message>
        <source>Usage: quorvane --check-in-game NAME.nfo|NAME.grf [temperate|arctic|tropical|toyland|all] [--language LANGUAGE|all]</source>
        <translation>Použití: quorvane --check-in-game NÁZEV.nfo|NÁZEV.grf [temperate|arctic|tropical|toyland|all] [--language JAZYK|all]</translation>
    </message>
    <message>
        <source>Unknown language &quot;%1&quot;; use the name of one of the game&apos;s language files, such as russian or english_US, or all.</source>
        <translation>Neznámý jazyk „%1“; použijte název jednoho z jazykových souborů hry, např. russian nebo english_US, nebo all.</translation>
    </message>
    <message>
        <source>The names in %1 are not checked: the game has no such language.</source>
        <translation>Názvy se nekontrolují (%1): hra takový jazyk nemá.</translation>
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
        <translation>%1%2 – Quorvane</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Bez názvu</translation>
    </message>
</context>
<context>
    <name>app::DocumentCommands</name>
    <message>
        <source>Save changes to %1?</source>
        <translation>Uložit změny do %1?</translation>
    </message>
    <message>
        <source>Save changes?</source>
        <translation>Uložit změny?</translation>
    </message>
    <message>
        <source>Save changes to %1 first?</source>
        <translation>Nejprve uložit změny do %1?</translation>
    </message>
    <message>
        <source>Save changes first?</source>
        <translation>Nejprve uložit změny?</translation>
    </message>
    <message>
        <source>Continue without saving</source>
        <translation>Pokračovat bez uložení</translation>
    </message>
    <message>
        <source>%1
The folder does not exist.</source>
        <translation>%1
Složka neexistuje.</translation>
    </message>
    <message>
        <source>%1
This file does not exist.
Do you want to create it?</source>
        <translation>%1
Tento soubor neexistuje.
Chcete ho vytvořit?</translation>
    </message>
    <message>
        <source>No recent files</source>
        <translation>Žádné nedávné soubory</translation>
    </message>
    <message>
        <source>%1
This file no longer exists; it has been taken off the recent files.</source>
        <translation>%1
Tento soubor už neexistuje; byl odebrán z nedávných souborů.</translation>
    </message>
    <message>
        <source>A save of %1 started %2 did not finish. What the file held before it is kept in &quot;%3&quot;.
Put that back into the file instead of saving?</source>
        <translation>Ukládání %1 zahájené %2 nebylo dokončeno. Předchozí obsah souboru je uchován v „%3“.
Vrátit ho do souboru místo uložení?</translation>
    </message>
    <message>
        <source>A save of %1 started %2 did not finish. What the file held before it is kept in &quot;%3&quot;.
Put that back into the file before opening it?</source>
        <translation>Ukládání %1 zahájené %2 nebylo dokončeno. Předchozí obsah souboru je uchován v „%3“.
Vrátit ho do souboru před otevřením?</translation>
    </message>
    <message>
        <source>%1 was changed by another program. Reload it, or overwrite it?</source>
        <translation>Soubor %1 byl změněn jiným programem. Načíst ho znovu, nebo ho přepsat?</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Načíst znovu</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Přepsat</translation>
    </message>
    <message>
        <source>An NFO without their image files cannot hold the real sprites of %1 (%2 real sprites). Go on without them?</source>
        <translation>Soubor NFO bez jejich obrázkových souborů nemůže obsahovat skutečné sprity z %1 (počet skutečných spritů: %2). Pokračovat bez nich?</translation>
    </message>
    <message>
        <source>Go on without them</source>
        <translation>Pokračovat bez nich</translation>
    </message>
    <message>
        <source>%1 was not read completely: saving replaces %2 lines that Quorvane does not keep, the first of them line %3: &quot;%4&quot;. Save anyway?</source>
        <translation>Soubor %1 nebyl načten celý: uložení nahradí řádky, které Quorvane neuchovává (počet řádků: %2), první z nich je řádek %3: „%4“. Přesto uložit?</translation>
    </message>
    <message>
        <source>%1 was not read completely: the NFO saved from it leaves out %2 of its lines that Quorvane does not keep. Save anyway?</source>
        <translation>Soubor %1 nebyl načten celý: NFO z něj uložené vynechá jeho řádky, které Quorvane neuchovává (počet řádků: %2). Přesto uložit?</translation>
    </message>
    <message>
        <source>Saving %1:
%2
Save anyway?</source>
        <translation>Ukládání %1:
%2
Přesto uložit?</translation>
    </message>
    <message>
        <source>Line %1 counts the sprites after it, and a sprite is added or taken out among them: Quorvane cannot tell whether that count should change, and leaves it as it is.</source>
        <translation>Řádek %1 počítá sprity za ním a mezi nimi se sprite přidává nebo odebírá: Quorvane nepozná, zda se má tento počet změnit, a ponechá ho beze změny.</translation>
    </message>
    <message>
        <source>The file has labels (action 10), so the count of a skip may be a label&apos;s number: Quorvane leaves the counts of its skips as they are.</source>
        <translation>Soubor má návěstí (action 10), takže počet ve skoku může být číslo návěstí: Quorvane ponechá počty jeho skoků beze změny.</translation>
    </message>
    <message>
        <source>The skip in line %1 would have to cover %2 sprites, more than the 255 it can count: its count is left as it is.</source>
        <translation>Skok na řádku %1 by musel pokrýt víc spritů (%2) než 255, které dokáže spočítat: jeho počet zůstává beze změny.</translation>
    </message>
    <message>
        <source>The file&apos;s GRF version holds no names in language 0x%1: they are not saved.</source>
        <translation>Verze GRF tohoto souboru neobsahuje názvy v jazyce 0x%1: nebudou uloženy.</translation>
    </message>
    <message>
        <source>The climate condition in line %1 is in a form of the file&apos;s own: saving rewrites it as Quorvane writes it.</source>
        <translation>Podmínka klimatu na řádku %1 má podobu vlastní tomuto souboru: uložení ji přepíše tak, jak ji zapisuje Quorvane.</translation>
    </message>
    <message>
        <source>Names in a language that only GRF version %1 holds make the file one of version %1: every player sees the same names, but the file&apos;s other sprites may mean something else to the game in that version.</source>
        <translation>Názvy v jazyce, který má jen GRF verze %1, dělají ze souboru soubor verze %1: každý hráč vidí stejné názvy, ale ostatní sprity souboru mohou pro hru v této verzi znamenat něco jiného.</translation>
    </message>
    <message>
        <source>An NFO without its image file cannot hold the real sprite of %1 (1 real sprite). Go on without it?</source>
        <translation>Soubor NFO bez jeho obrázkového souboru nemůže obsahovat skutečný sprite z %1 (1 skutečný sprite). Pokračovat bez něj?</translation>
    </message>
    <message>
        <source>Go on without it</source>
        <translation>Pokračovat bez něj</translation>
    </message>
</context>
<context>
    <name>app::EditHistory</name>
    <message>
        <source>Edit name</source>
        <translation>Úprava názvu</translation>
    </message>
    <message>
        <source>Typing</source>
        <translation>Psaní</translation>
    </message>
</context>
<context>
    <name>app::FindBar</name>
    <message>
        <source>Find:</source>
        <translation>Najít:</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Předchozí</translation>
    </message>
    <message>
        <source>Previous match (Shift+F3)</source>
        <translation>Předchozí shoda (Shift+F3)</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Další</translation>
    </message>
    <message>
        <source>Next match (F3)</source>
        <translation>Další shoda (F3)</translation>
    </message>
    <message>
        <source>Close (Esc)</source>
        <translation>Zavřít (Esc)</translation>
    </message>
    <message>
        <source>Replace with:</source>
        <translation>Nahradit čím:</translation>
    </message>
    <message>
        <source>in</source>
        <translation>v</translation>
    </message>
    <message>
        <source>All tabs</source>
        <translation>Všechny karty</translation>
    </message>
    <message>
        <source>Replace all</source>
        <translation>Nahradit vše</translation>
    </message>
    <message>
        <source>Every language</source>
        <translation>Každý jazyk</translation>
    </message>
    <message>
        <source>Find and replace in the names of every language, not only in the one shown</source>
        <translation>Najít a nahradit v názvech každého jazyka, nejen v zobrazeném</translation>
    </message>
</context>
<context>
    <name>app::FindCommands</name>
    <message>
        <source>No matches</source>
        <translation>Žádné shody</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 z %2</translation>
    </message>
    <message>
        <source>1 match</source>
        <translation>1 shoda</translation>
    </message>
    <message>
        <source>%1 matches</source>
        <translation>Počet shod: %1</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Nahrazení</translation>
    </message>
    <message>
        <source>No name changed</source>
        <translation>Žádný název nebyl změněn</translation>
    </message>
    <message>
        <source>1 name changed</source>
        <translation>Změněn 1 název</translation>
    </message>
    <message>
        <source>%1 names changed</source>
        <translation>Počet změněných názvů: %1</translation>
    </message>
</context>
<context>
    <name>app::GameCheckDialog</name>
    <message>
        <source>Check in game</source>
        <translation>Kontrola ve hře</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Running the game in %1 (%2 of %3)...</source>
        <translation>Spouštění hry: %1 (%2 z %3)...</translation>
    </message>
    <message>
        <source>The check was cancelled.</source>
        <translation>Kontrola byla zrušena.</translation>
    </message>
    <message>
        <source>The check could not be finished.</source>
        <translation>Kontrolu se nepodařilo dokončit.</translation>
    </message>
    <message>
        <source>The game shows the names as typed.</source>
        <translation>Hra zobrazuje názvy tak, jak byly napsány.</translation>
    </message>
    <message>
        <source>The game does not show every name as typed.</source>
        <translation>Hra nezobrazuje všechny názvy tak, jak byly napsány.</translation>
    </message>
</context>
<context>
    <name>app::GameCheckModel</name>
    <message>
        <source>The game shows something else than was typed</source>
        <translation>Hra zobrazuje něco jiného, než bylo napsáno</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ano</translation>
    </message>
    <message>
        <source>no</source>
        <translation>ne</translation>
    </message>
    <message>
        <source>Climate</source>
        <translation>Klima</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Druh</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Name typed</source>
        <translation>Napsaný název</translation>
    </message>
    <message>
        <source>Name in the game</source>
        <translation>Název ve hře</translation>
    </message>
    <message>
        <source>Offered</source>
        <translation>Nabízeno</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Výsledek</translation>
    </message>
</context>
<context>
    <name>app::GamePlays</name>
    <message>
        <source>The game ended as soon as it started.</source>
        <translation>Hra skončila hned po spuštění.</translation>
    </message>
    <message>
        <source>The game ended as soon as it started: %1</source>
        <translation>Hra skončila hned po spuštění: %1</translation>
    </message>
</context>
<context>
    <name>app::GrfCommands</name>
    <message>
        <source>There is no NFO file to encode yet: create or select one, then save the names</source>
        <translation>Zatím není žádný soubor NFO k zakódování: vytvořte nebo vyberte soubor a pak uložte názvy</translation>
    </message>
    <message>
        <source>There is no NFO file to check yet: create or select one, then save the names</source>
        <translation>Zatím není žádný soubor NFO ke kontrole: vytvořte nebo vyberte soubor a pak uložte názvy</translation>
    </message>
    <message>
        <source>Choose the game&apos;s program file now?</source>
        <translation>Vybrat nyní soubor programu hry?</translation>
    </message>
    <message>
        <source>There is no NFO file to try yet: create or select one, then save the names</source>
        <translation>Zatím není žádný soubor NFO k vyzkoušení: vytvořte nebo vyberte soubor a pak uložte názvy</translation>
    </message>
    <message>
        <source>%1 holds %2 real sprites, which the NFO does not hold: making the GRF replaces it without them. Replace it?</source>
        <translation>%1 obsahuje skutečné sprity (%2), které NFO nemá: vytvoření GRF ho nahradí bez nich. Nahradit ho?</translation>
    </message>
    <message>
        <source>Replace it</source>
        <translation>Nahradit</translation>
    </message>
    <message>
        <source>%1 holds 1 real sprite, which the NFO does not hold: making the GRF replaces it without it. Replace it?</source>
        <translation>%1 obsahuje 1 skutečný sprite, který NFO nemá: vytvoření GRF soubor nahradí bez něj. Nahradit ho?</translation>
    </message>
</context>
<context>
    <name>app::GrfReportDialog</name>
    <message>
        <source>Make GRF</source>
        <translation>Vytvořit GRF</translation>
    </message>
    <message>
        <source>GRF file written: %1
%2 sprites, %3 names, %4 bytes.</source>
        <translation>Soubor GRF zapsán: %1
Spritů: %2, názvů: %3, bajtů: %4.</translation>
    </message>
    <message>
        <source>1 warning; the bytes found are encoded:</source>
        <translation>1 varování; nalezené bajty jsou zakódovány:</translation>
    </message>
    <message>
        <source>%1 warnings; the bytes found are encoded:</source>
        <translation>Počet varování: %1; nalezené bajty jsou zakódovány:</translation>
    </message>
    <message>
        <source>... and %1 more.</source>
        <translation>... a ještě %1.</translation>
    </message>
    <message>
        <source>Copy to the game&apos;s NewGRF folder</source>
        <translation>Kopírovat do složky NewGRF hry</translation>
    </message>
    <message>
        <source>Change folder...</source>
        <translation>Změnit složku...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>The game&apos;s NewGRF folder: %1</source>
        <translation>Složka NewGRF hry: %1</translation>
    </message>
    <message>
        <source>The game reads add-ons from %1 folders; the copy asks which one.</source>
        <translation>Hra čte doplňky z několika složek (%1); kopírování se zeptá, do které.</translation>
    </message>
    <message>
        <source>The game&apos;s NewGRF folder</source>
        <translation>Složka NewGRF hry</translation>
    </message>
    <message>
        <source>The game reads add-ons from each of these folders. Copy to:</source>
        <translation>Hra čte doplňky z každé z těchto složek. Kopírovat do:</translation>
    </message>
    <message>
        <source>%1 in %2 is a link to %3. Replace the link with the new GRF?</source>
        <translation>%1 v %2 je odkaz na %3. Nahradit odkaz novým GRF?</translation>
    </message>
    <message>
        <source>%1 is already in %2. Replace it?</source>
        <translation>%1 už v %2 je. Nahradit ho?</translation>
    </message>
    <message>
        <source>Copied to %1.</source>
        <translation>Zkopírováno do %1.</translation>
    </message>
</context>
<context>
    <name>app::GridCommands</name>
    <message>
        <source>Cut</source>
        <translation>Vyjmutí</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Odstranění</translation>
    </message>
    <message>
        <source>Clear grids</source>
        <translation>Vymazání tabulek</translation>
    </message>
    <message>
        <source>Clear only the names for all languages, or the names in every language?</source>
        <translation>Vymazat jen názvy pro všechny jazyky, nebo názvy v každém jazyce?</translation>
    </message>
    <message>
        <source>Clear only the names in %1, or the names in every language?</source>
        <translation>Vymazat jen názvy v jazyce „%1“, nebo názvy v každém jazyce?</translation>
    </message>
    <message>
        <source>Only for all languages</source>
        <translation>Jen pro všechny jazyky</translation>
    </message>
    <message>
        <source>Only %1</source>
        <translation>Jen %1</translation>
    </message>
    <message>
        <source>Every language</source>
        <translation>Každý jazyk</translation>
    </message>
</context>
<context>
    <name>app::HeaderBinding</name>
    <message>
        <source>The file ID is empty: the file was saved with the GRF ID &quot;0000&quot;, which other add-ons may have too, and two add-ons with the same GRF ID cannot be used together. Type four characters of your own.</source>
        <translation>ID souboru je prázdné: soubor byl uložen s GRF ID „0000“, které mohou mít i jiné doplňky, a dva doplňky se stejným GRF ID nelze používat společně. Napište čtyři vlastní znaky.</translation>
    </message>
    <message>
        <source>The description is empty: the file was saved without one, so the add-on has no name in the game&apos;s list of NewGRFs.</source>
        <translation>Popis je prázdný: soubor byl uložen bez něj, takže doplněk nemá v seznamu NewGRF ve hře žádný název.</translation>
    </message>
    <message>
        <source>The climate condition in line %1 is in a form of the file&apos;s own, which Quorvane keeps as it is. Choosing a climate rewrites it as Quorvane writes it when the file is saved. Choose &quot;%2&quot;?</source>
        <translation>Podmínka klimatu na řádku %1 má podobu vlastní tomuto souboru, kterou Quorvane ponechává beze změny. Výběr klimatu ji při uložení souboru přepíše tak, jak ji zapisuje Quorvane. Vybrat „%2“?</translation>
    </message>
    <message>
        <source>As in the file</source>
        <translation>Jako v souboru</translation>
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
        <translation>Délka tohoto názvu v bajtech: %L1 – tak dlouhý název se nevejde do žádného GRF. Neotvírá se k úpravám v buňce, která přijímá názvy do %L2 bajtů, kolik se vejde do GRF. Chcete-li ho nahradit, přepište ho nebo vložte jiný název; klávesa Delete ho vymaže.</translation>
    </message>
</context>
<context>
    <name>app::NameTableModel</name>
    <message>
        <source>This name is %L1 bytes long: no GRF can hold a name this long.</source>
        <translation>Délka tohoto názvu v bajtech: %L1 – tak dlouhý název se nevejde do žádného GRF.</translation>
    </message>
    <message>
        <source>%1 of %2 names entered</source>
        <translation>Zadáno názvů: %1 z %2</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Vehicle Name</source>
        <translation>Název vozidla</translation>
    </message>
    <message>
        <source>Change of text form</source>
        <translation>Změna podoby textu</translation>
    </message>
    <message>
        <source>No name in %1: its players see the name for all languages.</source>
        <translation>Žádný název v jazyce „%1“: jeho hráči vidí název pro všechny jazyky.</translation>
    </message>
    <message>
        <source>No name in %1: its players see the name in %2.</source>
        <translation>Žádný název v jazyce „%1“: jeho hráči vidí název v jazyce „%2“.</translation>
    </message>
    <message>
        <source>No name in %1: its players see the game&apos;s own name.</source>
        <translation>Žádný název v jazyce „%1“: jeho hráči vidí vlastní název hry.</translation>
    </message>
</context>
<context>
    <name>app::TAboutForm</name>
    <message>
        <source>About this program</source>
        <translation>O programu</translation>
    </message>
    <message>
        <source>Version %1, released %2</source>
        <translation>Verze %1, vydána %2</translation>
    </message>
    <message>
        <source>Copyright © %1 the Quorvane developers</source>
        <translation>Copyright © %1 vývojáři Quorvane</translation>
    </message>
    <message>
        <source>Made with C++ and Qt %1</source>
        <translation>Vytvořeno v C++ a Qt %1</translation>
    </message>
    <message>
        <source>E-mail:</source>
        <translation>E-mail:</translation>
    </message>
    <message>
        <source>Website:</source>
        <translation>Web:</translation>
    </message>
    <message>
        <source>Quorvane is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License as published by the Free Software Foundation, either version 3 of the License, or (at your option) any later version.

It comes WITHOUT ANY WARRANTY; without even the implied warranty of MERCHANTABILITY or FITNESS FOR A PARTICULAR PURPOSE. The licence&apos;s full text and more: &lt;https://www.gnu.org/licenses/&gt;.</source>
        <translation>Quorvane je svobodný software: můžete jej šířit a/nebo upravovat za podmínek GNU General Public License, jak ji zveřejnila Free Software Foundation, buď verze 3 této licence, nebo (podle vaší volby) kterékoli pozdější verze.

Je šířen BEZ JAKÉKOLI ZÁRUKY, dokonce i bez předpokládané záruky PRODEJNOSTI nebo VHODNOSTI PRO URČITÝ ÚČEL. Úplné znění licence a další informace: &lt;https://www.gnu.org/licenses/&gt;.</translation>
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
        <translation>Vytvořit/vybrat NFO...</translation>
    </message>
    <message>
        <source>Create or select the NFO file (Ctrl+O)</source>
        <translation>Vytvořit nebo vybrat soubor NFO (Ctrl+O)</translation>
    </message>
    <message>
        <source>Save NFO</source>
        <translation>Uložit NFO</translation>
    </message>
    <message>
        <source>Save the names to the NFO file (Ctrl+S)</source>
        <translation>Uložit názvy do souboru NFO (Ctrl+S)</translation>
    </message>
    <message>
        <source>Save NFO As...</source>
        <translation>Uložit NFO jako...</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>O programu...</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Znovu</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Vyjmout</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopírovat</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Vložit</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Odstranit</translation>
    </message>
    <message>
        <source>Find...</source>
        <translation>Najít...</translation>
    </message>
    <message>
        <source>Replace...</source>
        <translation>Nahradit...</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Najít další</translation>
    </message>
    <message>
        <source>Find Previous</source>
        <translation>Najít předchozí</translation>
    </message>
    <message>
        <source>NFO file path:</source>
        <translation>Cesta k souboru NFO:</translation>
    </message>
    <message>
        <source>Climate:</source>
        <translation>Klima:</translation>
    </message>
    <message>
        <source>File ID:</source>
        <translation>ID souboru:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Popis:</translation>
    </message>
    <message>
        <source>Copyright:</source>
        <translation>Autorská práva:</translation>
    </message>
    <message>
        <source>Clear grids</source>
        <translation>Vymazat tabulky</translation>
    </message>
    <message>
        <source>GRF Encoding</source>
        <translation>Kódování GRF</translation>
    </message>
    <message>
        <source>GRFCodec file path:</source>
        <translation>Cesta ke GRFCodec:</translation>
    </message>
    <message>
        <source>Choose the GRFCodec program</source>
        <translation>Vybrat program GRFCodec</translation>
    </message>
    <message>
        <source>Make GRF...</source>
        <translation>Vytvořit GRF...</translation>
    </message>
    <message>
        <source>Check in game</source>
        <translation>Zkontrolovat ve hře</translation>
    </message>
    <message>
        <source>Check in game in every climate</source>
        <translation>Zkontrolovat ve hře ve všech klimatech</translation>
    </message>
    <message>
        <source>TTD NFO (*.nfo)</source>
        <translation>TTD NFO (*.nfo)</translation>
    </message>
    <message>
        <source>Save NFO As</source>
        <translation>Uložit NFO jako</translation>
    </message>
    <message>
        <source>GRFCodec (%1)</source>
        <translation>GRFCodec (%1)</translation>
    </message>
    <message>
        <source>Choose the game&apos;s program</source>
        <translation>Vyberte program hry</translation>
    </message>
    <message>
        <source>The language whose names the grids show and edit</source>
        <translation>Jazyk, jehož názvy tabulky zobrazují a upravují</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Jazyk</translation>
    </message>
    <message>
        <source>Create or select an NFO file</source>
        <translation>Vytvořte nebo vyberte soubor NFO</translation>
    </message>
    <message>
        <source>Try in game</source>
        <translation>Vyzkoušet ve hře</translation>
    </message>
    <message>
        <source>The GRF ID, four characters: the game tells add-ons apart by it, and two add-ons with the same GRF ID cannot be used together.</source>
        <translation>GRF ID, čtyři znaky: podle něj hra rozlišuje doplňky a dva doplňky se stejným GRF ID nelze používat společně.</translation>
    </message>
    <message>
        <source>The add-on&apos;s name in the game&apos;s list of NewGRFs.</source>
        <translation>Název doplňku v seznamu NewGRF ve hře.</translation>
    </message>
    <message>
        <source>Shown as the add-on&apos;s description when it is chosen in the game&apos;s list of NewGRFs.</source>
        <translation>Zobrazuje se jako popis doplňku, když je vybrán v seznamu NewGRF ve hře.</translation>
    </message>
    <message>
        <source>TTD add-on (*.grf)</source>
        <translation>Doplněk TTD (*.grf)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Všechny soubory (*)</translation>
    </message>
</context>
<context>
    <name>game</name>
    <message>
        <source>Unicode text, %1 byte</source>
        <translation>Text Unicode, %1 bajt</translation>
    </message>
    <message>
        <source>Unicode text, %1 bytes</source>
        <translation>Text Unicode, bajtů: %1</translation>
    </message>
    <message>
        <source>8-bit text, %1 byte</source>
        <translation>8bitový text, %1 bajt</translation>
    </message>
    <message>
        <source>8-bit text, %1 bytes</source>
        <translation>8bitový text, bajtů: %1</translation>
    </message>
    <message>
        <source>the game shows an empty name here</source>
        <translation>hra zde zobrazí prázdný název</translation>
    </message>
    <message>
        <source>the game will show a broken text here</source>
        <translation>hra zde zobrazí poškozený text</translation>
    </message>
    <message>
        <source>a control character, which the game does not draw</source>
        <translation>řídicí znak, který hra nevykresluje</translation>
    </message>
    <message>
        <source>in the range where the game keeps its own control codes (colours and text substitutions)</source>
        <translation>v rozsahu, kde má hra vlastní řídicí kódy (barvy a substituce textu)</translation>
    </message>
    <message>
        <source>a control code in the game (colours and text substitutions)</source>
        <translation>řídicí kód hry (barvy a substituce textu)</translation>
    </message>
    <message>
        <source>shown by the game as the euro sign</source>
        <translation>hra ho zobrazuje jako znak eura</translation>
    </message>
    <message>
        <source>shown by the game as Y with diaeresis</source>
        <translation>hra ho zobrazuje jako Y s přehláskou</translation>
    </message>
    <message>
        <source>drawn by the game as a symbol (an arrow, tick, cross or vehicle sign)</source>
        <translation>hra ho kreslí jako symbol (šipku, fajfku, křížek nebo značku vozidla)</translation>
    </message>
    <message>
        <source>The language file ends in the middle of its strings.</source>
        <translation>Jazykový soubor končí uprostřed svých textů.</translation>
    </message>
    <message>
        <source>It is not one of the game&apos;s language files.</source>
        <translation>Toto není jazykový soubor hry.</translation>
    </message>
</context>
<context>
    <name>grfbuild</name>
    <message>
        <source>OpenTTD was not found. Install the game and a base graphics set, or choose the game&apos;s program file.</source>
        <translation>OpenTTD nebylo nalezeno. Nainstalujte hru a sadu základní grafiky, nebo vyberte soubor programu hry.</translation>
    </message>
    <message>
        <source>openttd.exe was looked for in %1, and on PATH.</source>
        <translation>openttd.exe bylo hledáno v %1 a v PATH.</translation>
    </message>
    <message>
        <source>OpenTTD was not found. Install the game and a base graphics set, for example with &quot;sudo apt-get install openttd openttd-opengfx&quot;, or choose the game&apos;s program file.</source>
        <translation>OpenTTD nebylo nalezeno. Nainstalujte hru a sadu základní grafiky, například příkazem „sudo apt-get install openttd openttd-opengfx“, nebo vyberte soubor programu hry.</translation>
    </message>
    <message>
        <source>The game program &quot;%1&quot; was not found or cannot be run.</source>
        <translation>Program hry „%1“ nebyl nalezen nebo ho nelze spustit.</translation>
    </message>
    <message>
        <source>The game &quot;%1&quot; is a %2 package, which runs in a sandbox with folders of its own; it cannot be started without the game&apos;s own settings, saves and add-ons. Install OpenTTD from the system&apos;s packages (openttd) or choose another program file.</source>
        <translation>Hra „%1“ je balíček %2, který běží v izolovaném prostředí s vlastními složkami; nelze ji spustit bez vlastních nastavení, uložených her a doplňků hry. Nainstalujte OpenTTD z balíčků systému (openttd), nebo vyberte jiný soubor programu.</translation>
    </message>
    <message>
        <source>Cannot create a temporary folder for the game: %1</source>
        <translation>Nelze vytvořit dočasnou složku pro hru: %1</translation>
    </message>
    <message>
        <source>Cannot write the game&apos;s files into &quot;%1&quot;.</source>
        <translation>Nelze zapsat soubory hry do „%1“.</translation>
    </message>
    <message>
        <source>The game &quot;%1&quot; could not be started: %2</source>
        <translation>Hru „%1“ se nepodařilo spustit: %2</translation>
    </message>
    <message>
        <source>The game wrote more than %1 MB while checking in %2, far more than a check needs; it was stopped.</source>
        <translation>Hra při kontrole (%2) vypsala přes %1 MB, mnohem víc, než kontrola potřebuje; byla zastavena.</translation>
    </message>
    <message>
        <source>The game stopped unexpectedly while checking in %1.</source>
        <translation>Hra se při kontrole (%1) neočekávaně ukončila.</translation>
    </message>
    <message>
        <source>The game did not finish within 1 second.</source>
        <translation>Hra neskončila do 1 sekundy.</translation>
    </message>
    <message>
        <source>The game did not finish within %1 seconds.</source>
        <translation>Hra neskončila ve vymezeném čase (%1 s).</translation>
    </message>
    <message>
        <source>GRFCodec cannot be started on &quot;%1&quot;: the console (cmd.exe) would take the part between two &quot;%&quot; for a variable&apos;s name. Rename the file or folder without &quot;%&quot;, or leave the GRFCodec path empty to use the built-in encoder</source>
        <translation>GRFCodec nelze spustit na „%1“: konzole (cmd.exe) by část mezi dvěma „%“ považovala za název proměnné. Přejmenujte soubor nebo složku bez „%“, nebo nechte cestu ke GRFCodec prázdnou a použijte vestavěný kodér</translation>
    </message>
    <message>
        <source>&quot;**&quot; includes a binary file, which the built-in encoder cannot encode; set the GRFCodec path to encode this file</source>
        <translation>„**“ vkládá binární soubor, který vestavěný kodér neumí zakódovat; nastavte cestu ke GRFCodec, aby se tento soubor zakódoval</translation>
    </message>
    <message>
        <source>sprite number %1 where %2 was expected; it is encoded as sprite %2</source>
        <translation>číslo spritu %1 tam, kde se očekávalo %2; kóduje se jako sprite %2</translation>
    </message>
    <message>
        <source>%1 is a real sprite (a picture from a file), which the built-in encoder cannot encode; set the GRFCodec path to encode this file</source>
        <translation>%1 je skutečný sprite (obrázek ze souboru), který vestavěný kodér neumí zakódovat; nastavte cestu ke GRFCodec, aby se tento soubor zakódoval</translation>
    </message>
    <message>
        <source>sprite %1 says %2 bytes but has %3; the %3 bytes are encoded</source>
        <translation>sprite %1 udává velikost %2, ale bajtů má %3; kódují se přítomné bajty (%3)</translation>
    </message>
    <message>
        <source>Line %1: %2.</source>
        <translation>Řádek %1: %2.</translation>
    </message>
    <message>
        <source>Cannot encode &quot;%1&quot;. %2</source>
        <translation>Nelze zakódovat „%1“. %2</translation>
    </message>
    <message>
        <source>It is the NFO file being encoded</source>
        <translation>Je to kódovaný soubor NFO</translation>
    </message>
    <message>
        <source>The console (cmd.exe) could not be started to run GRFCodec in</source>
        <translation>Nepodařilo se spustit konzoli (cmd.exe), v níž měl běžet GRFCodec</translation>
    </message>
    <message>
        <source>No terminal program found to run GRFCodec in (looked for %1).</source>
        <translation>Nebyl nalezen žádný terminálový program pro spuštění GRFCodec (hledáno: %1).</translation>
    </message>
    <message>
        <source>GRFCodec has finished. Press Enter to close this window.</source>
        <translation>GRFCodec skončil. Stiskněte Enter pro zavření tohoto okna.</translation>
    </message>
    <message>
        <source>No terminal program could be started to run GRFCodec in (tried %1).</source>
        <translation>Nepodařilo se spustit žádný terminálový program pro GRFCodec (zkoušeno: %1).</translation>
    </message>
    <message>
        <source>Cannot create folder &quot;%1&quot;. %2</source>
        <translation>Nelze vytvořit složku „%1“. %2</translation>
    </message>
    <message>
        <source>Cannot create a folder for the game: %1</source>
        <translation>Nelze vytvořit složku pro hru: %1</translation>
    </message>
    <message>
        <source>The game stopped with exit code %1.</source>
        <translation>Hra se zastavila s návratovým kódem %1.</translation>
    </message>
    <message>
        <source>The game stopped with exit code %1: %2</source>
        <translation>Hra se zastavila s návratovým kódem %1: %2</translation>
    </message>
    <message>
        <source>Install a base graphics set such as openttd-opengfx.</source>
        <translation>Nainstalujte sadu základní grafiky, například openttd-opengfx.</translation>
    </message>
    <message>
        <source>The game did not run the check script; it needs OpenTTD 13 or later.</source>
        <translation>Hra nespustila kontrolní skript; vyžaduje OpenTTD 13 nebo novější.</translation>
    </message>
    <message>
        <source>The game ended before the check script had listed every vehicle.</source>
        <translation>Hra skončila dřív, než kontrolní skript vypsal všechna vozidla.</translation>
    </message>
    <message>
        <source>not offered in %1</source>
        <translation>nenabízeno (%1)</translation>
    </message>
    <message>
        <source>offered</source>
        <translation>nabízeno</translation>
    </message>
    <message>
        <source>shows something else</source>
        <translation>zobrazuje se jinak</translation>
    </message>
    <message>
        <source>shows as typed; needs a font set in the game</source>
        <translation>zobrazuje se tak, jak bylo napsáno; vyžaduje písmo nastavené ve hře</translation>
    </message>
    <message>
        <source>shows as typed</source>
        <translation>zobrazuje se tak, jak bylo napsáno</translation>
    </message>
    <message>
        <source>Language 0x%1</source>
        <translation>Jazyk 0x%1</translation>
    </message>
    <message>
        <source>%1, in %2</source>
        <translation>%1, jazyk: %2</translation>
    </message>
    <message>
        <source>the add-on &quot;%1&quot; is active</source>
        <translation>doplněk „%1“ je aktivní</translation>
    </message>
    <message>
        <source>the add-on &quot;%1&quot; is disabled in this climate</source>
        <translation>doplněk „%1“ je v tomto klimatu vypnutý</translation>
    </message>
    <message>
        <source>the game did not load the add-on</source>
        <translation>hra doplněk nenačetla</translation>
    </message>
    <message>
        <source>the game offers 1 vehicle</source>
        <translation>hra nabízí 1 vozidlo</translation>
    </message>
    <message>
        <source>the game offers %1 vehicles</source>
        <translation>počet vozidel nabízených hrou: %1</translation>
    </message>
    <message>
        <source>%1 of %2 typed names show as typed</source>
        <translation>napsané názvy zobrazené tak, jak byly napsány: %1 z %2</translation>
    </message>
    <message>
        <source>1 name is for a vehicle not offered in %1</source>
        <translation>1 název je pro vozidlo, které v tomto klimatu není nabízeno (%1)</translation>
    </message>
    <message>
        <source>%1 names are for vehicles not offered in %2</source>
        <translation>názvy pro vozidla nenabízená v tomto klimatu (%2): %1</translation>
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
        <translation>Hra hlásí: %1</translation>
    </message>
    <message>
        <source>%1: the add-on &quot;%2&quot; is disabled in this climate, as made: it is for %3 only.</source>
        <translation>%1: doplněk „%2“ je v tomto klimatu vypnutý, jak byl vytvořen: je jen pro jedno klima – %3.</translation>
    </message>
    <message>
        <source>The GRF file is damaged: at offset %1 expected %2, found %3</source>
        <translation>Soubor GRF je poškozený: na pozici %1 se očekávalo: %2, nalezeno: %3</translation>
    </message>
    <message>
        <source>The GRF file is cut short: at offset %1 expected %2, but the file ends at offset %3</source>
        <translation>Soubor GRF je zkrácený: na pozici %1 se očekávalo: %2, ale soubor končí na pozici %3</translation>
    </message>
    <message>
        <source>1 byte</source>
        <translation>1 bajt</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 B</translation>
    </message>
    <message>
        <source>the real sprite&apos;s %1 of data</source>
        <translation>data skutečného spritu (%1)</translation>
    </message>
    <message>
        <source>the next code of the real sprite at offset %1, which decodes to %2</source>
        <translation>další kód skutečného spritu na pozici %1 (po dekódování %2)</translation>
    </message>
    <message>
        <source>a run of at most %1 in the real sprite at offset %2</source>
        <translation>úsek délky nejvýše %1 ve skutečném spritu na pozici %2</translation>
    </message>
    <message>
        <source>one of %1</source>
        <translation>velikost %1</translation>
    </message>
    <message>
        <source>a run of %1 in the real sprite at offset %2</source>
        <translation>úsek délky %1 ve skutečném spritu na pozici %2</translation>
    </message>
    <message>
        <source>the distance of a copy in the real sprite at offset %1</source>
        <translation>vzdálenost kopie ve skutečném spritu na pozici %1</translation>
    </message>
    <message>
        <source>a copy of at most %1 from at most %2 back in the real sprite at offset %3</source>
        <translation>kopie délky nejvýše %1 ze vzdálenosti nejvýše %2 zpět ve skutečném spritu na pozici %3</translation>
    </message>
    <message>
        <source>one of %1 from %2 back</source>
        <translation>kopie délky %1 ze vzdálenosti %2 zpět</translation>
    </message>
    <message>
        <source>a sprite&apos;s size (2 bytes), or 00 00 after the last</source>
        <translation>velikost spritu (2 bajty) nebo 00 00 za posledním</translation>
    </message>
    <message>
        <source>the type of the sprite at offset %1</source>
        <translation>typ spritu na pozici %1</translation>
    </message>
    <message>
        <source>a pseudo-sprite of %1</source>
        <translation>pseudosprite o velikosti %1</translation>
    </message>
    <message>
        <source>the rest of a real sprite&apos;s head (7 bytes)</source>
        <translation>zbytek hlavičky skutečného spritu (7 bajtů)</translation>
    </message>
    <message>
        <source>a real sprite of at least 8 bytes</source>
        <translation>skutečný sprite o velikosti alespoň 8 bajtů</translation>
    </message>
    <message>
        <source>a size of %1</source>
        <translation>velikost %1</translation>
    </message>
    <message>
        <source>the sprite section&apos;s offset (4 bytes)</source>
        <translation>pozice sekce spritů (4 bajty)</translation>
    </message>
    <message>
        <source>the offset of a sprite section within the file, which ends at offset %1</source>
        <translation>pozice sekce spritů uvnitř souboru, který končí na pozici %1</translation>
    </message>
    <message>
        <source>one that points to offset %1</source>
        <translation>pozice ukazující na %1</translation>
    </message>
    <message>
        <source>the compression byte 00</source>
        <translation>bajt komprese 00</translation>
    </message>
    <message>
        <source>a sprite&apos;s size (4 bytes), or 00 00 00 00 after the last</source>
        <translation>velikost spritu (4 bajty) nebo 00 00 00 00 za posledním</translation>
    </message>
    <message>
        <source>a sprite reference of 4 bytes</source>
        <translation>odkaz na sprite o velikosti 4 bajty</translation>
    </message>
    <message>
        <source>the sprite section ID of a real sprite (4 bytes)</source>
        <translation>ID sekce spritů skutečného spritu (4 bajty)</translation>
    </message>
    <message>
        <source>a pseudo-sprite (FF) or a reference to a real sprite (FD)</source>
        <translation>pseudosprite (FF) nebo odkaz na skutečný sprite (FD)</translation>
    </message>
    <message>
        <source>a sprite section ID (4 bytes), or 00 00 00 00 after the last</source>
        <translation>ID sekce spritů (4 bajty) nebo 00 00 00 00 za posledním</translation>
    </message>
    <message>
        <source>the size of a sprite section entry (4 bytes)</source>
        <translation>velikost položky sekce spritů (4 bajty)</translation>
    </message>
    <message>
        <source>a sprite section entry of %1</source>
        <translation>položka sekce spritů o velikosti %1</translation>
    </message>
    <message>
        <source>sprite 0 (04 00 00 00 FF and the sprite count)</source>
        <translation>sprite 0 (04 00 00 00 FF a počet spritů)</translation>
    </message>
    <message>
        <source>another sprite</source>
        <translation>jiný sprite</translation>
    </message>
    <message>
        <source>the end of the sprites</source>
        <translation>konec spritů</translation>
    </message>
    <message>
        <source>This is not a GRF file: at offset 0 expected sprite 0 (04 00 FF and the sprite count) or the signature of GRF container version 2 (00 00 47 52 46 82 0D 0A 1A 0A)</source>
        <translation>Toto není soubor GRF: na pozici 0 se očekával sprite 0 (04 00 FF a počet spritů) nebo podpis kontejneru GRF verze 2 (00 00 47 52 46 82 0D 0A 1A 0A)</translation>
    </message>
</context>
<context>
    <name>nfo</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>„%1“ není platné celé číslo</translation>
    </message>
    <message>
        <source>Version/Copyright line not found</source>
        <translation>Řádek Version/Copyright nebyl nalezen</translation>
    </message>
    <message>
        <source>Line %1: %2.</source>
        <translation>Řádek %1: %2.</translation>
    </message>
    <message>
        <source>the line has more than %1 characters, more than any sprite needs: a sprite holds at most %2 bytes</source>
        <translation>řádek má víc než %1 znaků, víc, než potřebuje jakýkoli sprite: sprite pojme nejvýše %2 bajtů</translation>
    </message>
    <message>
        <source>the file is empty; GRFCodec needs a first line beginning with &quot;// &quot;</source>
        <translation>soubor je prázdný; GRFCodec potřebuje první řádek začínající „// “</translation>
    </message>
    <message>
        <source>GRFCodec needs a first line beginning with &quot;// &quot;; found %1</source>
        <translation>GRFCodec potřebuje první řádek začínající „// “; nalezeno %1</translation>
    </message>
    <message>
        <source>after %1 GRFCodec skips this line as the format line; found %2</source>
        <translation>po %1 GRFCodec tento řádek přeskočí jako řádek formátu; nalezeno %2</translation>
    </message>
    <message>
        <source>after %1 GRFCodec reads no sprite until a line beginning with &quot;// Format: &quot;, and there is none</source>
        <translation>po %1 GRFCodec nečte žádný sprite až do řádku začínajícího „// Format: “, a žádný takový není</translation>
    </message>
    <message>
        <source>after %1 GRFCodec skips every line up to the one beginning with &quot;// Format: &quot;, this one too; found %2</source>
        <translation>po %1 GRFCodec přeskočí všechny řádky až po ten, který začíná „// Format: “, i tento; nalezeno %2</translation>
    </message>
    <message>
        <source>sprite number %1 is larger than GRFCodec reads</source>
        <translation>číslo spritu %1 je větší, než GRFCodec čte</translation>
    </message>
    <message>
        <source>%1 adds a form to a real sprite, and no real sprite comes before it</source>
        <translation>%1 přidává podobu ke skutečnému spritu, ale žádný skutečný sprite mu nepředchází</translation>
    </message>
    <message>
        <source>a byte count was expected after &quot;*&quot;; found %1</source>
        <translation>za „*“ se očekával počet bajtů; nalezeno %1</translation>
    </message>
    <message>
        <source>byte count %1 is larger than GRFCodec reads</source>
        <translation>počet bajtů %1 je větší, než GRFCodec čte</translation>
    </message>
    <message>
        <source>GRFCodec reads quoted text on a line that continues a sprite only in files of Info version 5 or later; found %1</source>
        <translation>text v uvozovkách na řádku, který pokračuje sprite, GRFCodec čte jen v souborech Info version 5 nebo novějších; nalezeno %1</translation>
    </message>
    <message>
        <source>found %1 where a sprite line &quot;N * SIZE XX XX ...&quot; or a comment was expected; hex pairs continue a sprite only after its first byte</source>
        <translation>nalezeno %1 tam, kde se očekával řádek spritu „N * SIZE XX XX ...“ nebo komentář; šestnáctkové páry pokračují sprite až po jeho prvním bajtu</translation>
    </message>
    <message>
        <source>found %1 where a sprite line &quot;N * SIZE XX XX ...&quot; or a comment was expected</source>
        <translation>nalezeno %1 tam, kde se očekával řádek spritu „N * SIZE XX XX ...“ nebo komentář</translation>
    </message>
    <message>
        <source>%1 is not a hex pair; each byte is two of the digits 0-9 and A-F, with a space or tab between bytes</source>
        <translation>%1 není šestnáctkový pár; každý bajt jsou dvě z číslic 0-9 a A-F a bajty odděluje mezera nebo tabulátor</translation>
    </message>
    <message>
        <source>sprite %1 has more than %2 bytes, the most a sprite holds in a GRF of container version 1</source>
        <translation>sprite %1 má víc než %2 bajtů, nejvíc, kolik sprite pojme v GRF verze kontejneru 1</translation>
    </message>
    <message>
        <source>the quoted text %1 has no closing quote on its line</source>
        <translation>text v uvozovkách %1 nemá na svém řádku uzavírací uvozovku</translation>
    </message>
    <message>
        <source>the escape %1 in quoted text is not one GRFCodec reads; \U takes up to four hex digits</source>
        <translation>escape sekvenci %1 v textu v uvozovkách GRFCodec nečte; \U přijímá až čtyři šestnáctkové číslice</translation>
    </message>
    <message>
        <source>the escape %1 in quoted text is not one GRFCodec reads; it reads \n, \&quot;, \\, \XX and \UXXXX</source>
        <translation>escape sekvenci %1 v textu v uvozovkách GRFCodec nečte; čte \n, \&quot;, \\, \XX a \UXXXX</translation>
    </message>
    <message>
        <source>the escape %1 is read by GRFCodec only in files of Info version 7 or later</source>
        <translation>escape sekvenci %1 čte GRFCodec jen v souborech Info version 7 nebo novějších</translation>
    </message>
    <message>
        <source>the escape %1 is not one GRFCodec reads; \b, \w and \d take a decimal number, &quot;x&quot; and a hexadecimal one, or (\w and \d) a date</source>
        <translation>escape sekvenci %1 GRFCodec nečte; \b, \w a \d přijímají desítkové číslo, „x“ a šestnáctkové číslo, nebo (\w a \d) datum</translation>
    </message>
    <message>
        <source>the escape %1 holds a value larger than %2</source>
        <translation>escape sekvence %1 obsahuje hodnotu větší než %2</translation>
    </message>
    <message>
        <source>the escape %1 is not one GRFCodec knows</source>
        <translation>escape sekvenci %1 GRFCodec nezná</translation>
    </message>
    <message>
        <source>sprite %1 has no bytes</source>
        <translation>sprite %1 nemá žádné bajty</translation>
    </message>
</context>
<context>
    <name>settings</name>
    <message>
        <source>Unable to write to %1 (%2).</source>
        <translation>Nelze zapisovat do %1 (%2).</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Nelze zapisovat do %1</translation>
    </message>
</context>
<context>
    <name>storage</name>
    <message>
        <source>Stream write error (%1).</source>
        <translation>Chyba zápisu do proudu (%1).</translation>
    </message>
    <message>
        <source>Stream write error (%1). The file could not be put back as it was; its previous content is kept in &quot;%2&quot;.</source>
        <translation>Chyba zápisu do proudu (%1). Soubor se nepodařilo vrátit do původního stavu; jeho předchozí obsah je uchován v „%2“.</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Nelze vytvořit soubor „%1“. %2</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Nelze otevřít soubor „%1“. %2</translation>
    </message>
    <message>
        <source>It is a named pipe, not a regular file</source>
        <translation>Je to pojmenovaná roura, ne běžný soubor</translation>
    </message>
    <message>
        <source>It is a character device, not a regular file</source>
        <translation>Je to znakové zařízení, ne běžný soubor</translation>
    </message>
    <message>
        <source>It is a block device, not a regular file</source>
        <translation>Je to blokové zařízení, ne běžný soubor</translation>
    </message>
    <message>
        <source>It is a socket, not a regular file</source>
        <translation>Je to soket, ne běžný soubor</translation>
    </message>
    <message>
        <source>It holds %1 bytes, too many to load into memory</source>
        <translation>Velikost v bajtech: %1 – příliš mnoho pro načtení do paměti</translation>
    </message>
    <message>
        <source>It is a device, not a regular file</source>
        <translation>Je to zařízení, ne běžný soubor</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; is reserved by Windows for a device</source>
        <translation>Název „%1“ je ve Windows vyhrazen pro zařízení</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; ends in a dot, which Windows does not keep in a file name</source>
        <translation>Název „%1“ končí tečkou, kterou Windows v názvu souboru nezachová</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; ends in a space, which Windows does not keep in a file name</source>
        <translation>Název „%1“ končí mezerou, kterou Windows v názvu souboru nezachová</translation>
    </message>
    <message>
        <source>It is a folder, not a regular file</source>
        <translation>Je to složka, ne běžný soubor</translation>
    </message>
    <message>
        <source>It is not a regular file</source>
        <translation>Není to běžný soubor</translation>
    </message>
</context>
</TS>
