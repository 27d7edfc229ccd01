<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>cannot start the window program &quot;%1&quot;: %2</source>
        <translation>nie można uruchomić programu okienkowego „%1”: %2</translation>
    </message>
    <message>
        <source>cannot start the program &quot;%1&quot;: %2</source>
        <translation>nie można uruchomić programu „%1”: %2</translation>
    </message>
    <message>
        <source>--interface-language needs a language code, such as de or pt_BR</source>
        <translation>--interface-language wymaga kodu języka, np. de lub pt_BR</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>nieznana opcja „%1”</translation>
    </message>
    <message>
        <source>--make-grf needs the NFO file to encode</source>
        <translation>--make-grf wymaga pliku NFO do zakodowania</translation>
    </message>
    <message>
        <source>--make-grf takes an NFO file and a GRF file, no more</source>
        <translation>--make-grf przyjmuje plik NFO i plik GRF, nic więcej</translation>
    </message>
    <message>
        <source>only one NFO file can be opened</source>
        <translation>można otworzyć tylko jeden plik NFO</translation>
    </message>
    <message>
        <source>%1:%2: warning: %3</source>
        <extracomment>As compilers say it, so that editors find the line: FILE:LINE: warning: TEXT</extracomment>
        <translation>%1:%2: ostrzeżenie: %3</translation>
    </message>
    <message>
        <source>%1: warning: %2 more warnings not shown</source>
        <translation>%1: ostrzeżenie: nie pokazano dalszych ostrzeżeń: %2</translation>
    </message>
    <message>
        <source>%1:%2: error: %3</source>
        <extracomment>As compilers say it, so that editors find the line: FILE:LINE: error: TEXT</extracomment>
        <translation>%1:%2: błąd: %3</translation>
    </message>
    <message>
        <source>Try &apos;quorvane --help&apos; for more information.</source>
        <translation>Polecenie „quorvane --help” wyświetli więcej informacji.</translation>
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
        <translation>Użycie:
  quorvane [PLIK.nfo|PLIK.grf]
  quorvane --make-grf NAZWA.nfo [WYJŚCIE.grf]
  quorvane --check-in-game NAZWA.nfo|NAZWA.grf [KLIMAT] [--language JĘZYK]
  quorvane --play NAZWA.nfo [KLIMAT] [--language JĘZYK]

Edytuje nowe nazwy oryginalnych pojazdów TTD i zapisuje je jako plik NFO,
tekstową postać dodatku GRF.

  PLIK.nfo             otwórz ten plik NFO w oknie
  PLIK.grf             otwórz GRF tego dodatku w oknie, aby zapisać go jako NFO
  --make-grf NAZWA.nfo [WYJŚCIE.grf]
                       zakoduj NAZWA.nfo do WYJŚCIE.grf (gdy go nie podano –
                       do NAZWA.grf obok niego) wbudowanym koderem, bez okna;
                       ostrzeżenia trafiają na standardowe wyjście błędów
  --check-in-game NAZWA.nfo|NAZWA.grf [KLIMAT]
                       uruchom zainstalowaną grę z dodatkiem i wypisz, co
                       pokazuje ona dla każdego pojazdu; KLIMAT to temperate,
                       arctic, tropical, toyland lub all; --language russian
                       uruchamia grę w tym języku i porównuje to, co widzą
                       jej gracze, --language all – w każdym języku, w którym
                       plik ma nazwy
  --play NAZWA.nfo [KLIMAT] [--language JĘZYK]
                       uruchom zainstalowaną grę w oknie z nową grą w klimacie
                       KLIMAT (gdy go nie podano – w klimacie pliku)
                       i włączonym dodatkiem, we własnym folderze gry,
                       w języku JĘZYK (nazwa jego pliku językowego, np.
                       russian); kończy działanie, gdy gra już działa (0),
                       lub z kodem 1, gdy nie udało się jej uruchomić
  --interface-language KOD
                       własne teksty programu w tym języku (np. de lub pt_BR)
                       zamiast języka systemu
  -h, --help           wyświetl tę pomoc i zakończ
  --version            wyświetl wersję i zakończ

Kod wyjścia --make-grf: 0, gdy plik GRF został zapisany, 1, gdy nie został,
2 przy błędnym wierszu poleceń.
</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Vehicle Name Editor</source>
        <extracomment>The desktop entry&apos;s GenericName: what kind of program Quorvane is, in a few words.</extracomment>
        <translation>Edytor nazw pojazdów</translation>
    </message>
    <message>
        <source>Give TTD&apos;s original vehicles new names and write them as an NFO add-on for GRFCodec</source>
        <extracomment>The desktop entry&apos;s Comment, shown as the program&apos;s tooltip in menus.</extracomment>
        <translation>Nadawaj oryginalnym pojazdom TTD nowe nazwy i zapisuj je jako dodatek NFO dla GRFCodec</translation>
    </message>
</context>
<context>
    <name>EditHistory</name>
    <message>
        <source>Change climate</source>
        <translation>Zmiana klimatu</translation>
    </message>
</context>
<context>
    <name>ErrorBox</name>
    <message>
        <source>An unexpected error occurred</source>
        <translation>Wystąpił nieoczekiwany błąd</translation>
    </message>
    <message>
        <source>There is not enough memory to complete this operation</source>
        <translation>Za mało pamięci, aby ukończyć tę operację</translation>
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
        <translation>%1 i %2</translation>
    </message>
    <message>
        <source>All climates</source>
        <translation>Wszystkie klimaty</translation>
    </message>
</context>
<context>
    <name>GridClipboard</name>
    <message>
        <source>Paste</source>
        <translation>Wklejanie</translation>
    </message>
    <message>
        <source>%1 of %2 lines does not fit</source>
        <translation>%1 z %2 wierszy się nie mieści</translation>
    </message>
    <message>
        <source>%1 of %2 lines do not fit</source>
        <translation>%1 z %2 wierszy się nie mieści</translation>
    </message>
    <message>
        <source>Nothing was pasted: %1 below row %3; the last row is %4.</source>
        <translation>Nic nie wklejono: %1 poniżej wiersza %3; ostatni wiersz to %4.</translation>
    </message>
    <message>
        <source>Nothing was pasted: line %1, character %2: %3</source>
        <translation>Nic nie wklejono: wiersz %1, znak %2: %3</translation>
    </message>
    <message>
        <source>The first line, &quot;%1&quot;, was left out: it does not fit the lines below it, as a heading does not. The other lines were pasted.</source>
        <translation>Pierwszy wiersz, „%1”, pominięto: nie pasuje do wierszy pod nim, tak jak nagłówek. Pozostałe wiersze wklejono.</translation>
    </message>
</context>
<context>
    <name>LanguageNames</name>
    <message>
        <source>Language 0x%1</source>
        <translation>Język 0x%1</translation>
    </message>
    <message>
        <source>All languages</source>
        <translation>Wszystkie języki</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>all languages</source>
        <translation>wszystkie języki</translation>
    </message>
</context>
<context>
    <name>NameCellDelegate</name>
    <message>
        <source>A name edited in its cell holds at most %L1 characters: no GRF can hold a longer one.</source>
        <translation>Nazwa edytowana w komórce może mieć najwyżej %L1 znaków: dłuższej nie zmieści żaden GRF.</translation>
    </message>
</context>
<context>
    <name>TextBinding</name>
    <message>
        <source>NUL (%1) cannot be stored in an NFO file.</source>
        <translation>Znaku NUL (%1) nie można zapisać w pliku NFO.</translation>
    </message>
    <message>
        <source>%1 is half of a character and cannot be stored in an NFO file.</source>
        <translation>%1 to połowa znaku, której nie można zapisać w pliku NFO.</translation>
    </message>
    <message>
        <source>“%1” (%2) cannot be part of the file ID; only Latin-1 characters can.</source>
        <translation>Znak „%1” (%2) nie może być częścią ID pliku; mogą nią być tylko znaki Latin-1.</translation>
    </message>
    <message>
        <source>“%1” (%2) cannot be stored in an NFO file.</source>
        <translation>Znaku „%1” (%2) nie można zapisać w pliku NFO.</translation>
    </message>
    <message>
        <source>Store as Unicode text</source>
        <translation>Zapisz jako tekst Unicode</translation>
    </message>
    <message>
        <source>Store as 8-bit text</source>
        <translation>Zapisz jako tekst 8-bitowy</translation>
    </message>
</context>
<context>
    <name>VehicleHints</name>
    <message>
        <source>This text is the Unicode marker (C3 9E) alone: %1.</source>
        <translation>Ten tekst to sam znacznik Unicode (C3 9E): %1.</translation>
    </message>
    <message>
        <source>Its bytes begin with the Unicode marker (C3 9E), but the rest is not valid UTF-8: %1.</source>
        <translation>Jego bajty zaczynają się od znacznika Unicode (C3 9E), ale reszta nie jest poprawnym UTF-8: %1.</translation>
    </message>
    <message>
        <source>“%1” (%2) is %3.</source>
        <translation>„%1” (%2): %3.</translation>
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
        <translation>Dostępny: %1.</translation>
    </message>
    <message>
        <source>Not offered in %1: players in this climate will not see the name.</source>
        <translation>Niedostępny (%1): gracze w tym klimacie nie zobaczą tej nazwy.</translation>
    </message>
    <message>
        <source>The game will not print every character here as typed:</source>
        <translation>Gra nie wyświetli tu każdego znaku tak, jak go wpisano:</translation>
    </message>
    <message>
        <source>The game&apos;s own sprite font has no letters beyond Latin-1: players see &quot;?&quot; for the others here (Cyrillic, for example) unless they set a TrueType font that has them in openttd.cfg (small_font, medium_font and large_font), or play a game version that ships such fonts (OpenTTD 14 and later, for Latin, Greek and Cyrillic).</source>
        <translation>Własna czcionka sprite’owa gry nie ma liter spoza Latin-1: zamiast pozostałych (np. cyrylicy) gracze widzą tu „?”, chyba że ustawią w openttd.cfg czcionkę TrueType, która je zawiera (small_font, medium_font i large_font), albo grają w wersję gry dostarczającą takie czcionki (OpenTTD 14 i nowsze – dla alfabetu łacińskiego, greckiego i cyrylicy).</translation>
    </message>
    <message>
        <source>Some names have letters beyond Latin-1, which the game&apos;s own sprite font lacks: players see &quot;?&quot; for them unless they set a TrueType font that has them in openttd.cfg (small_font, medium_font and large_font), or play a game version that ships such fonts (OpenTTD 14 and later, for Latin, Greek and Cyrillic).</source>
        <translation>Niektóre nazwy mają litery spoza Latin-1, których brak we własnej czcionce sprite’owej gry: zamiast nich gracze widzą „?”, chyba że ustawią w openttd.cfg czcionkę TrueType, która je zawiera (small_font, medium_font i large_font), albo grają w wersję gry dostarczającą takie czcionki (OpenTTD 14 i nowsze – dla alfabetu łacińskiego, greckiego i cyrylicy).</translation>
    </message>
</context>
<context>
    <name>app</name>
    <message>
        <source>The file &quot;%1&quot; is neither an .nfo nor a .grf file.</source>
        <translation>Plik „%1” nie jest ani plikiem .nfo, ani plikiem .grf.</translation>
    </message>
    <message>
        <source>Unknown climate &quot;%1&quot;; use temperate, arctic, tropical, toyland or all.</source>
        <translation>Nieznany klimat „%1”; użyj temperate, arctic, tropical, toyland lub all.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not an .nfo file.</source>
        <translation>Plik „%1” nie jest plikiem .nfo.</translation>
    </message>
    <message>
        <source>Unknown climate &quot;%1&quot;; use temperate, arctic, tropical or toyland.</source>
        <translation>Nieznany klimat „%1”; użyj temperate, arctic, tropical lub toyland.</translation>
    </message>
    <message>
        <source>The game ended as soon as it started.</source>
        <translation>Gra zakończyła się zaraz po uruchomieniu.</translation>
    </message>
    <message>
        <source>The game ended as soon as it started: %1</source>
        <translation>Gra zakończyła się zaraz po uruchomieniu: %1</translation>
    </message>
    <message>
        <source>The game runs as process %1.</source>
        <translation>Gra działa jako proces %1.</translation>
    </message>
    <message>
        <source>Its folder &quot;%1&quot; is removed when Quorvane next starts after the game has ended.</source>
        <translation>Jej folder „%1” zostanie usunięty przy następnym uruchomieniu Quorvane po zakończeniu gry.</translation>
    </message>
    <message>
        <source>Usage: quorvane --play NAME.nfo [temperate|arctic|tropical|toyland] [--language NAME|all]</source>
        <translation>Użycie: quorvane --play NAZWA.nfo [temperate|arctic|tropical|toyland] [--language JĘZYK|all]</translation>
    </message>
    <message>
        <source>Unknown language &quot;%1&quot;; use the name of one of the game&apos;s language files, such as russian, or all.</source>
        <translation>Nieznany język „%1”; podaj nazwę jednego z plików językowych gry, np. russian, albo all.</translation>
    </message>
    <message>
        <source>Usage: quorvane --check-in-game NAME.nfo|NAME.grf [temperate|arctic|tropical|toyland|all] [--language LANGUAGE|all]</source>
        <translation>Użycie: quorvane --check-in-game NAZWA.nfo|NAZWA.grf [temperate|arctic|tropical|toyland|all] [--language JĘZYK|all]</translation>
    </message>
    <message>
        <source>Unknown language &quot;%1&quot;; use the name of one of the game&apos;s language files, such as russian or english_US, or all.</source>
        <translation>Nieznany język „%1”; podaj nazwę jednego z plików językowych gry, np. russian lub english_US, albo all.</translation>
    </message>
    <message>
        <source>The names in %1 are not checked: the game has no such language.</source>
        <translation>Nazwy nie są sprawdzane (%1): gra nie ma takiego języka.</translation>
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
        <translation>Bez nazwy</translation>
    </message>
</context>
<context>
    <name>app::DocumentCommands</name>
    <message>
        <source>Save changes to %1?</source>
        <translation>Zapisać zmiany w %1?</translation>
    </message>
    <message>
        <source>Save changes?</source>
        <translation>Zapisać zmiany?</translation>
    </message>
    <message>
        <source>Save changes to %1 first?</source>
        <translation>Najpierw zapisać zmiany w %1?</translation>
    </message>
    <message>
        <source>Save changes first?</source>
        <translation>Najpierw zapisać zmiany?</translation>
    </message>
    <message>
        <source>Continue without saving</source>
        <translation>Kontynuuj bez zapisywania</translation>
    </message>
    <message>
        <source>%1
The folder does not exist.</source>
        <translation>%1
Ten folder nie istnieje.</translation>
    </message>
    <message>
        <source>%1
This file does not exist.
Do you want to create it?</source>
        <translation>%1
Ten plik nie istnieje.
Czy chcesz go utworzyć?</translation>
    </message>
    <message>
        <source>No recent files</source>
        <translation>Brak ostatnich plików</translation>
    </message>
    <message>
        <source>%1
This file no longer exists; it has been taken off the recent files.</source>
        <translation>%1
Ten plik już nie istnieje; usunięto go z listy ostatnich plików.</translation>
    </message>
    <message>
        <source>A save of %1 started %2 did not finish. What the file held before it is kept in &quot;%3&quot;.
Put that back into the file instead of saving?</source>
        <translation>Zapisywanie %1 rozpoczęte %2 nie zostało ukończone. Poprzednia zawartość pliku jest przechowywana w „%3”.
Przywrócić ją do pliku zamiast zapisywać?</translation>
    </message>
    <message>
        <source>A save of %1 started %2 did not finish. What the file held before it is kept in &quot;%3&quot;.
Put that back into the file before opening it?</source>
        <translation>Zapisywanie %1 rozpoczęte %2 nie zostało ukończone. Poprzednia zawartość pliku jest przechowywana w „%3”.
Przywrócić ją do pliku przed otwarciem?</translation>
    </message>
    <message>
        <source>%1 was changed by another program. Reload it, or overwrite it?</source>
        <translation>Plik %1 został zmieniony przez inny program. Wczytać go ponownie czy nadpisać?</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Wczytaj ponownie</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Nadpisz</translation>
    </message>
    <message>
        <source>An NFO without their image files cannot hold the real sprites of %1 (%2 real sprites). Go on without them?</source>
        <translation>Plik NFO bez ich plików obrazów nie może zawierać prawdziwych sprite’ów z %1 (liczba prawdziwych sprite’ów: %2). Kontynuować bez nich?</translation>
    </message>
    <message>
        <source>Go on without them</source>
        <translation>Kontynuuj bez nich</translation>
    </message>
    <message>
        <source>%1 was not read completely: saving replaces %2 lines that Quorvane does not keep, the first of them line %3: &quot;%4&quot;. Save anyway?</source>
        <translation>Plik %1 nie został wczytany w całości: zapisanie zastąpi wiersze, których Quorvane nie przechowuje (liczba wierszy: %2), a pierwszy z nich to wiersz %3: „%4”. Zapisać mimo to?</translation>
    </message>
    <message>
        <source>%1 was not read completely: the NFO saved from it leaves out %2 of its lines that Quorvane does not keep. Save anyway?</source>
        <translation>Plik %1 nie został wczytany w całości: zapisany z niego NFO pominie jego wiersze, których Quorvane nie przechowuje (liczba wierszy: %2). Zapisać mimo to?</translation>
    </message>
    <message>
        <source>Saving %1:
%2
Save anyway?</source>
        <translation>Zapisywanie %1:
%2
Zapisać mimo to?</translation>
    </message>
    <message>
        <source>Line %1 counts the sprites after it, and a sprite is added or taken out among them: Quorvane cannot tell whether that count should change, and leaves it as it is.</source>
        <translation>Wiersz %1 liczy sprite’y po nim, a wśród nich dodano lub usunięto sprite: Quorvane nie może ustalić, czy ta liczba powinna się zmienić, i pozostawia ją bez zmian.</translation>
    </message>
    <message>
        <source>The file has labels (action 10), so the count of a skip may be a label&apos;s number: Quorvane leaves the counts of its skips as they are.</source>
        <translation>Plik ma etykiety (action 10), więc liczba w przeskoku może być numerem etykiety: Quorvane pozostawia liczby jego przeskoków bez zmian.</translation>
    </message>
    <message>
        <source>The skip in line %1 would have to cover %2 sprites, more than the 255 it can count: its count is left as it is.</source>
        <translation>Przeskok w wierszu %1 musiałby objąć więcej sprite’ów (%2) niż 255, które może policzyć: jego liczba pozostaje bez zmian.</translation>
    </message>
    <message>
        <source>The file&apos;s GRF version holds no names in language 0x%1: they are not saved.</source>
        <translation>Wersja GRF tego pliku nie mieści nazw w języku 0x%1: nie zostaną one zapisane.</translation>
    </message>
    <message>
        <source>The climate condition in line %1 is in a form of the file&apos;s own: saving rewrites it as Quorvane writes it.</source>
        <translation>Warunek klimatu w wierszu %1 ma postać właściwą temu plikowi: zapisanie przepisze go tak, jak zapisuje go Quorvane.</translation>
    </message>
    <message>
        <source>Names in a language that only GRF version %1 holds make the file one of version %1: every player sees the same names, but the file&apos;s other sprites may mean something else to the game in that version.</source>
        <translation>Nazwy w języku, który ma tylko GRF w wersji %1, czynią plik plikiem w wersji %1: każdy gracz widzi te same nazwy, ale pozostałe sprite’y pliku mogą w tej wersji znaczyć dla gry coś innego.</translation>
    </message>
    <message>
        <source>An NFO without its image file cannot hold the real sprite of %1 (1 real sprite). Go on without it?</source>
        <translation>Plik NFO bez jego pliku obrazu nie może zawierać prawdziwego sprite’a z %1 (1 prawdziwy sprite). Kontynuować bez niego?</translation>
    </message>
    <message>
        <source>Go on without it</source>
        <translation>Kontynuuj bez niego</translation>
    </message>
</context>
<context>
    <name>app::EditHistory</name>
    <message>
        <source>Edit name</source>
        <translation>Edycja nazwy</translation>
    </message>
    <message>
        <source>Typing</source>
        <translation>Pisanie</translation>
    </message>
</context>
<context>
    <name>app::FindBar</name>
    <message>
        <source>Find:</source>
        <translation>Znajdź:</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Poprzedni</translation>
    </message>
    <message>
        <source>Previous match (Shift+F3)</source>
        <translation>Poprzedni wynik (Shift+F3)</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Następny</translation>
    </message>
    <message>
        <source>Next match (F3)</source>
        <translation>Następny wynik (F3)</translation>
    </message>
    <message>
        <source>Close (Esc)</source>
        <translation>Zamknij (Esc)</translation>
    </message>
    <message>
        <source>Replace with:</source>
        <translation>Zamień na:</translation>
    </message>
    <message>
        <source>in</source>
        <translation>w</translation>
    </message>
    <message>
        <source>All tabs</source>
        <translation>Wszystkie karty</translation>
    </message>
    <message>
        <source>Replace all</source>
        <translation>Zamień wszystko</translation>
    </message>
    <message>
        <source>Every language</source>
        <translation>Każdy język</translation>
    </message>
    <message>
        <source>Find and replace in the names of every language, not only in the one shown</source>
        <translation>Znajdź i zamień w nazwach w każdym języku, nie tylko w wyświetlanym</translation>
    </message>
</context>
<context>
    <name>app::FindCommands</name>
    <message>
        <source>No matches</source>
        <translation>Brak wyników</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 z %2</translation>
    </message>
    <message>
        <source>1 match</source>
        <translation>1 wynik</translation>
    </message>
    <message>
        <source>%1 matches</source>
        <translation>Wyniki: %1</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Zamiana</translation>
    </message>
    <message>
        <source>No name changed</source>
        <translation>Nie zmieniono żadnej nazwy</translation>
    </message>
    <message>
        <source>1 name changed</source>
        <translation>Zmieniono 1 nazwę</translation>
    </message>
    <message>
        <source>%1 names changed</source>
        <translation>Liczba zmienionych nazw: %1</translation>
    </message>
</context>
<context>
    <name>app::GameCheckDialog</name>
    <message>
        <source>Check in game</source>
        <translation>Sprawdzenie w grze</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Running the game in %1 (%2 of %3)...</source>
        <translation>Uruchamianie gry: %1 (%2 z %3)...</translation>
    </message>
    <message>
        <source>The check was cancelled.</source>
        <translation>Sprawdzanie anulowano.</translation>
    </message>
    <message>
        <source>The check could not be finished.</source>
        <translation>Nie udało się ukończyć sprawdzania.</translation>
    </message>
    <message>
        <source>The game shows the names as typed.</source>
        <translation>Gra wyświetla nazwy tak, jak je wpisano.</translation>
    </message>
    <message>
        <source>The game does not show every name as typed.</source>
        <translation>Gra nie wyświetla wszystkich nazw tak, jak je wpisano.</translation>
    </message>
</context>
<context>
    <name>app::GameCheckModel</name>
    <message>
        <source>The game shows something else than was typed</source>
        <translation>Gra wyświetla coś innego, niż wpisano</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>tak</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nie</translation>
    </message>
    <message>
        <source>Climate</source>
        <translation>Klimat</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Rodzaj</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Name typed</source>
        <translation>Wpisana nazwa</translation>
    </message>
    <message>
        <source>Name in the game</source>
        <translation>Nazwa w grze</translation>
    </message>
    <message>
        <source>Offered</source>
        <translation>Dostępny</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Wynik</translation>
    </message>
</context>
<context>
    <name>app::GamePlays</name>
    <message>
        <source>The game ended as soon as it started.</source>
        <translation>Gra zakończyła się zaraz po uruchomieniu.</translation>
    </message>
    <message>
        <source>The game ended as soon as it started: %1</source>
        <translation>Gra zakończyła się zaraz po uruchomieniu: %1</translation>
    </message>
</context>
<context>
    <name>app::GrfCommands</name>
    <message>
        <source>There is no NFO file to encode yet: create or select one, then save the names</source>
        <translation>Nie ma jeszcze pliku NFO do zakodowania: utwórz lub wybierz plik, a potem zapisz nazwy</translation>
    </message>
    <message>
        <source>There is no NFO file to check yet: create or select one, then save the names</source>
        <translation>Nie ma jeszcze pliku NFO do sprawdzenia: utwórz lub wybierz plik, a potem zapisz nazwy</translation>
    </message>
    <message>
        <source>Choose the game&apos;s program file now?</source>
        <translation>Wybrać teraz plik programu gry?</translation>
    </message>
    <message>
        <source>There is no NFO file to try yet: create or select one, then save the names</source>
        <translation>Nie ma jeszcze pliku NFO do wypróbowania: utwórz lub wybierz plik, a potem zapisz nazwy</translation>
    </message>
    <message>
        <source>%1 holds %2 real sprites, which the NFO does not hold: making the GRF replaces it without them. Replace it?</source>
        <translation>%1 zawiera prawdziwe sprite’y (%2), których nie ma w NFO: utworzenie GRF zastąpi go bez nich. Zastąpić go?</translation>
    </message>
    <message>
        <source>Replace it</source>
        <translation>Zastąp</translation>
    </message>
    <message>
        <source>%1 holds 1 real sprite, which the NFO does not hold: making the GRF replaces it without it. Replace it?</source>
        <translation>%1 zawiera 1 prawdziwy sprite, którego nie ma w NFO: utworzenie GRF zastąpi plik bez niego. Zastąpić go?</translation>
    </message>
</context>
<context>
    <name>app::GrfReportDialog</name>
    <message>
        <source>Make GRF</source>
        <translation>Utwórz GRF</translation>
    </message>
    <message>
        <source>GRF file written: %1
%2 sprites, %3 names, %4 bytes.</source>
        <translation>Zapisano plik GRF: %1
Sprite’y: %2, nazwy: %3, bajty: %4.</translation>
    </message>
    <message>
        <source>1 warning; the bytes found are encoded:</source>
        <translation>1 ostrzeżenie; znalezione bajty zostały zakodowane:</translation>
    </message>
    <message>
        <source>%1 warnings; the bytes found are encoded:</source>
        <translation>Ostrzeżenia: %1; znalezione bajty zostały zakodowane:</translation>
    </message>
    <message>
        <source>... and %1 more.</source>
        <translation>... i jeszcze %1.</translation>
    </message>
    <message>
        <source>Copy to the game&apos;s NewGRF folder</source>
        <translation>Kopiuj do folderu NewGRF gry</translation>
    </message>
    <message>
        <source>Change folder...</source>
        <translation>Zmień folder...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>The game&apos;s NewGRF folder: %1</source>
        <translation>Folder NewGRF gry: %1</translation>
    </message>
    <message>
        <source>The game reads add-ons from %1 folders; the copy asks which one.</source>
        <translation>Gra wczytuje dodatki z kilku folderów (%1); przy kopiowaniu padnie pytanie, do którego.</translation>
    </message>
    <message>
        <source>The game&apos;s NewGRF folder</source>
        <translation>Folder NewGRF gry</translation>
    </message>
    <message>
        <source>The game reads add-ons from each of these folders. Copy to:</source>
        <translation>Gra wczytuje dodatki z każdego z tych folderów. Kopiuj do:</translation>
    </message>
    <message>
        <source>%1 in %2 is a link to %3. Replace the link with the new GRF?</source>
        <translation>%1 w %2 to dowiązanie do %3. Zastąpić dowiązanie nowym plikiem GRF?</translation>
    </message>
    <message>
        <source>%1 is already in %2. Replace it?</source>
        <translation>%1 już jest w %2. Zastąpić go?</translation>
    </message>
    <message>
        <source>Copied to %1.</source>
        <translation>Skopiowano do %1.</translation>
    </message>
</context>
<context>
    <name>app::GridCommands</name>
    <message>
        <source>Cut</source>
        <translation>Wycinanie</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuwanie</translation>
    </message>
    <message>
        <source>Clear grids</source>
        <translation>Czyszczenie tabel</translation>
    </message>
    <message>
        <source>Clear only the names for all languages, or the names in every language?</source>
        <translation>Wyczyścić tylko nazwy dla wszystkich języków czy nazwy w każdym języku?</translation>
    </message>
    <message>
        <source>Clear only the names in %1, or the names in every language?</source>
        <translation>Wyczyścić tylko nazwy w języku „%1” czy nazwy w każdym języku?</translation>
    </message>
    <message>
        <source>Only for all languages</source>
        <translation>Tylko dla wszystkich języków</translation>
    </message>
    <message>
        <source>Only %1</source>
        <translation>Tylko %1</translation>
    </message>
    <message>
        <source>Every language</source>
        <translation>Każdy język</translation>
    </message>
</context>
<context>
    <name>app::HeaderBinding</name>
    <message>
        <source>The file ID is empty: the file was saved with the GRF ID &quot;0000&quot;, which other add-ons may have too, and two add-ons with the same GRF ID cannot be used together. Type four characters of your own.</source>
        <translation>ID pliku jest puste: plik zapisano z GRF ID „0000”, które mogą mieć też inne dodatki, a dwóch dodatków o tym samym GRF ID nie można używać razem. Wpisz cztery własne znaki.</translation>
    </message>
    <message>
        <source>The description is empty: the file was saved without one, so the add-on has no name in the game&apos;s list of NewGRFs.</source>
        <translation>Opis jest pusty: plik zapisano bez niego, więc dodatek nie ma nazwy na liście NewGRF w grze.</translation>
    </message>
    <message>
        <source>The climate condition in line %1 is in a form of the file&apos;s own, which Quorvane keeps as it is. Choosing a climate rewrites it as Quorvane writes it when the file is saved. Choose &quot;%2&quot;?</source>
        <translation>Warunek klimatu w wierszu %1 ma postać właściwą temu plikowi, którą Quorvane zachowuje bez zmian. Wybranie klimatu sprawi, że przy zapisie pliku zostanie on przepisany tak, jak zapisuje go Quorvane. Wybrać „%2”?</translation>
    </message>
    <message>
        <source>As in the file</source>
        <translation>Jak w pliku</translation>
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
        <translation>Długość tej nazwy w bajtach: %L1 – tak długiej nazwy nie zmieści żaden GRF. Nie otwiera się jej do edycji w komórce, która przyjmuje nazwy do %L2 bajtów, tyle ile mieści GRF. Aby ją zastąpić, wpisz tekst w jej miejsce lub wklej inną nazwę; klawisz Delete ją czyści.</translation>
    </message>
</context>
<context>
    <name>app::NameTableModel</name>
    <message>
        <source>This name is %L1 bytes long: no GRF can hold a name this long.</source>
        <translation>Długość tej nazwy w bajtach: %L1 – tak długiej nazwy nie zmieści żaden GRF.</translation>
    </message>
    <message>
        <source>%1 of %2 names entered</source>
        <translation>Wpisane nazwy: %1 z %2</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Vehicle Name</source>
        <translation>Nazwa pojazdu</translation>
    </message>
    <message>
        <source>Change of text form</source>
        <translation>Zmiana postaci tekstu</translation>
    </message>
    <message>
        <source>No name in %1: its players see the name for all languages.</source>
        <translation>Brak nazwy w języku „%1”: jego gracze widzą nazwę dla wszystkich języków.</translation>
    </message>
    <message>
        <source>No name in %1: its players see the name in %2.</source>
        <translation>Brak nazwy w języku „%1”: jego gracze widzą nazwę w języku „%2”.</translation>
    </message>
    <message>
        <source>No name in %1: its players see the game&apos;s own name.</source>
        <translation>Brak nazwy w języku „%1”: jego gracze widzą własną nazwę gry.</translation>
    </message>
</context>
<context>
    <name>app::TAboutForm</name>
    <message>
        <source>About this program</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Version %1, released %2</source>
        <translation>Wersja %1, wydana %2</translation>
    </message>
    <message>
        <source>Copyright © %1 the Quorvane developers</source>
        <translation>Copyright © %1 twórcy Quorvane</translation>
    </message>
    <message>
        <source>Made with C++ and Qt %1</source>
        <translation>Stworzono w C++ i Qt %1</translation>
    </message>
    <message>
        <source>E-mail:</source>
        <translation>E-mail:</translation>
    </message>
    <message>
        <source>Website:</source>
        <translation>Strona WWW:</translation>
    </message>
    <message>
        <source>Quorvane is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License as published by the Free Software Foundation, either version 3 of the License, or (at your option) any later version.

It comes WITHOUT ANY WARRANTY; without even the implied warranty of MERCHANTABILITY or FITNESS FOR A PARTICULAR PURPOSE. The licence&apos;s full text and more: &lt;https://www.gnu.org/licenses/&gt;.</source>
        <translation>Quorvane jest wolnym oprogramowaniem: możesz go rozprowadzać dalej i/lub modyfikować na warunkach Powszechnej Licencji Publicznej GNU, wydanej przez Fundację Wolnego Oprogramowania – według wersji 3 tej Licencji lub (według twojego wyboru) którejś z późniejszych wersji.

Jest rozpowszechniany BEZ JAKIEJKOLWIEK GWARANCJI, nawet domyślnej gwarancji PRZYDATNOŚCI HANDLOWEJ albo PRZYDATNOŚCI DO OKREŚLONYCH ZASTOSOWAŃ. Pełny tekst licencji i więcej: &lt;https://www.gnu.org/licenses/&gt;.</translation>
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
        <translation>Utwórz/wybierz NFO...</translation>
    </message>
    <message>
        <source>Create or select the NFO file (Ctrl+O)</source>
        <translation>Utwórz lub wybierz plik NFO (Ctrl+O)</translation>
    </message>
    <message>
        <source>Save NFO</source>
        <translation>Zapisz NFO</translation>
    </message>
    <message>
        <source>Save the names to the NFO file (Ctrl+S)</source>
        <translation>Zapisz nazwy w pliku NFO (Ctrl+S)</translation>
    </message>
    <message>
        <source>Save NFO As...</source>
        <translation>Zapisz NFO jako...</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>O programie...</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Cofnij</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Wytnij</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Wklej</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Find...</source>
        <translation>Znajdź...</translation>
    </message>
    <message>
        <source>Replace...</source>
        <translation>Zamień...</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Znajdź następny</translation>
    </message>
    <message>
        <source>Find Previous</source>
        <translation>Znajdź poprzedni</translation>
    </message>
    <message>
        <source>NFO file path:</source>
        <translation>Ścieżka pliku NFO:</translation>
    </message>
    <message>
        <source>Climate:</source>
        <translation>Klimat:</translation>
    </message>
    <message>
        <source>File ID:</source>
        <translation>ID pliku:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Opis:</translation>
    </message>
    <message>
        <source>Copyright:</source>
        <translation>Prawa autorskie:</translation>
    </message>
    <message>
        <source>Clear grids</source>
        <translation>Wyczyść tabele</translation>
    </message>
    <message>
        <source>GRF Encoding</source>
        <translation>Kodowanie GRF</translation>
    </message>
    <message>
        <source>GRFCodec file path:</source>
        <translation>Ścieżka GRFCodec:</translation>
    </message>
    <message>
        <source>Choose the GRFCodec program</source>
        <translation>Wybierz program GRFCodec</translation>
    </message>
    <message>
        <source>Make GRF...</source>
        <translation>Utwórz GRF...</translation>
    </message>
    <message>
        <source>Check in game</source>
        <translation>Sprawdź w grze</translation>
    </message>
    <message>
        <source>Check in game in every climate</source>
        <translation>Sprawdź w grze we wszystkich klimatach</translation>
    </message>
    <message>
        <source>TTD NFO (*.nfo)</source>
        <translation>TTD NFO (*.nfo)</translation>
    </message>
    <message>
        <source>Save NFO As</source>
        <translation>Zapisz NFO jako</translation>
    </message>
    <message>
        <source>GRFCodec (%1)</source>
        <translation>GRFCodec (%1)</translation>
    </message>
    <message>
        <source>Choose the game&apos;s program</source>
        <translation>Wybierz program gry</translation>
    </message>
    <message>
        <source>The language whose names the grids show and edit</source>
        <translation>Język, którego nazwy tabele wyświetlają i edytują</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>Create or select an NFO file</source>
        <translation>Utwórz lub wybierz plik NFO</translation>
    </message>
    <message>
        <source>Try in game</source>
        <translation>Wypróbuj w grze</translation>
    </message>
    <message>
        <source>The GRF ID, four characters: the game tells add-ons apart by it, and two add-ons with the same GRF ID cannot be used together.</source>
        <translation>GRF ID, cztery znaki: po nim gra rozróżnia dodatki, a dwóch dodatków o tym samym GRF ID nie można używać razem.</translation>
    </message>
    <message>
        <source>The add-on&apos;s name in the game&apos;s list of NewGRFs.</source>
        <translation>Nazwa dodatku na liście NewGRF w grze.</translation>
    </message>
    <message>
        <source>Shown as the add-on&apos;s description when it is chosen in the game&apos;s list of NewGRFs.</source>
        <translation>Wyświetlane jako opis dodatku, gdy zostanie on wybrany na liście NewGRF w grze.</translation>
    </message>
    <message>
        <source>TTD add-on (*.grf)</source>
        <translation>Dodatek TTD (*.grf)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Wszystkie pliki (*)</translation>
    </message>
</context>
<context>
    <name>game</name>
    <message>
        <source>Unicode text, %1 byte</source>
        <translation>Tekst Unicode, %1 bajt</translation>
    </message>
    <message>
        <source>Unicode text, %1 bytes</source>
        <translation>Tekst Unicode, bajty: %1</translation>
    </message>
    <message>
        <source>8-bit text, %1 byte</source>
        <translation>Tekst 8-bitowy, %1 bajt</translation>
    </message>
    <message>
        <source>8-bit text, %1 bytes</source>
        <translation>Tekst 8-bitowy, bajty: %1</translation>
    </message>
    <message>
        <source>the game shows an empty name here</source>
        <translation>gra wyświetli tu pustą nazwę</translation>
    </message>
    <message>
        <source>the game will show a broken text here</source>
        <translation>gra wyświetli tu uszkodzony tekst</translation>
    </message>
    <message>
        <source>a control character, which the game does not draw</source>
        <translation>znak sterujący, którego gra nie rysuje</translation>
    </message>
    <message>
        <source>in the range where the game keeps its own control codes (colours and text substitutions)</source>
        <translation>w zakresie, w którym gra trzyma własne kody sterujące (kolory i podstawienia tekstu)</translation>
    </message>
    <message>
        <source>a control code in the game (colours and text substitutions)</source>
        <translation>kod sterujący gry (kolory i podstawienia tekstu)</translation>
    </message>
    <message>
        <source>shown by the game as the euro sign</source>
        <translation>wyświetlany przez grę jako znak euro</translation>
    </message>
    <message>
        <source>shown by the game as Y with diaeresis</source>
        <translation>wyświetlany przez grę jako Y z diaerezą</translation>
    </message>
    <message>
        <source>drawn by the game as a symbol (an arrow, tick, cross or vehicle sign)</source>
        <translation>rysowany przez grę jako symbol (strzałka, ptaszek, krzyżyk lub znak pojazdu)</translation>
    </message>
    <message>
        <source>The language file ends in the middle of its strings.</source>
        <translation>Plik językowy kończy się w połowie swoich tekstów.</translation>
    </message>
    <message>
        <source>It is not one of the game&apos;s language files.</source>
        <translation>To nie jest plik językowy gry.</translation>
    </message>
</context>
<context>
    <name>grfbuild</name>
    <message>
        <source>OpenTTD was not found. Install the game and a base graphics set, or choose the game&apos;s program file.</source>
        <translation>Nie znaleziono OpenTTD. Zainstaluj grę i zestaw grafiki podstawowej albo wybierz plik programu gry.</translation>
    </message>
    <message>
        <source>openttd.exe was looked for in %1, and on PATH.</source>
        <translation>Szukano openttd.exe w %1 oraz w PATH.</translation>
    </message>
    <message>
        <source>OpenTTD was not found. Install the game and a base graphics set, for example with &quot;sudo apt-get install openttd openttd-opengfx&quot;, or choose the game&apos;s program file.</source>
        <translation>Nie znaleziono OpenTTD. Zainstaluj grę i zestaw grafiki podstawowej, np. poleceniem „sudo apt-get install openttd openttd-opengfx”, albo wybierz plik programu gry.</translation>
    </message>
    <message>
        <source>The game program &quot;%1&quot; was not found or cannot be run.</source>
        <translation>Nie znaleziono programu gry „%1” lub nie można go uruchomić.</translation>
    </message>
    <message>
        <source>The game &quot;%1&quot; is a %2 package, which runs in a sandbox with folders of its own; it cannot be started without the game&apos;s own settings, saves and add-ons. Install OpenTTD from the system&apos;s packages (openttd) or choose another program file.</source>
        <translation>Gra „%1” to pakiet %2, który działa w piaskownicy z własnymi folderami; nie można jej uruchomić bez własnych ustawień, zapisów i dodatków gry. Zainstaluj OpenTTD z pakietów systemu (openttd) albo wybierz inny plik programu.</translation>
    </message>
    <message>
        <source>Cannot create a temporary folder for the game: %1</source>
        <translation>Nie można utworzyć folderu tymczasowego dla gry: %1</translation>
    </message>
    <message>
        <source>Cannot write the game&apos;s files into &quot;%1&quot;.</source>
        <translation>Nie można zapisać plików gry w „%1”.</translation>
    </message>
    <message>
        <source>The game &quot;%1&quot; could not be started: %2</source>
        <translation>Nie udało się uruchomić gry „%1”: %2</translation>
    </message>
    <message>
        <source>The game wrote more than %1 MB while checking in %2, far more than a check needs; it was stopped.</source>
        <translation>Gra wypisała ponad %1 MB podczas sprawdzania (%2), znacznie więcej, niż potrzeba do sprawdzenia; została zatrzymana.</translation>
    </message>
    <message>
        <source>The game stopped unexpectedly while checking in %1.</source>
        <translation>Gra nieoczekiwanie przerwała działanie podczas sprawdzania (%1).</translation>
    </message>
    <message>
        <source>The game did not finish within 1 second.</source>
        <translation>Gra nie zakończyła działania w ciągu 1 sekundy.</translation>
    </message>
    <message>
        <source>The game did not finish within %1 seconds.</source>
        <translation>Gra nie zakończyła działania w wyznaczonym czasie (%1 s).</translation>
    </message>
    <message>
        <source>GRFCodec cannot be started on &quot;%1&quot;: the console (cmd.exe) would take the part between two &quot;%&quot; for a variable&apos;s name. Rename the file or folder without &quot;%&quot;, or leave the GRFCodec path empty to use the built-in encoder</source>
        <translation>Nie można uruchomić GRFCodec dla „%1”: konsola (cmd.exe) uzna część między dwoma „%” za nazwę zmiennej. Zmień nazwę pliku lub folderu na taką bez „%” albo zostaw ścieżkę GRFCodec pustą, aby użyć wbudowanego kodera</translation>
    </message>
    <message>
        <source>&quot;**&quot; includes a binary file, which the built-in encoder cannot encode; set the GRFCodec path to encode this file</source>
        <translation>„**” dołącza plik binarny, którego wbudowany koder nie potrafi zakodować; ustaw ścieżkę GRFCodec, aby zakodować ten plik</translation>
    </message>
    <message>
        <source>sprite number %1 where %2 was expected; it is encoded as sprite %2</source>
        <translation>numer sprite’a %1 tam, gdzie oczekiwano %2; zostaje zakodowany jako sprite %2</translation>
    </message>
    <message>
        <source>%1 is a real sprite (a picture from a file), which the built-in encoder cannot encode; set the GRFCodec path to encode this file</source>
        <translation>%1 to prawdziwy sprite (obraz z pliku), którego wbudowany koder nie potrafi zakodować; ustaw ścieżkę GRFCodec, aby zakodować ten plik</translation>
    </message>
    <message>
        <source>sprite %1 says %2 bytes but has %3; the %3 bytes are encoded</source>
        <translation>sprite %1 podaje rozmiar %2, a ma bajtów: %3; kodowane są obecne bajty (%3)</translation>
    </message>
    <message>
        <source>Line %1: %2.</source>
        <translation>Wiersz %1: %2.</translation>
    </message>
    <message>
        <source>Cannot encode &quot;%1&quot;. %2</source>
        <translation>Nie można zakodować „%1”. %2</translation>
    </message>
    <message>
        <source>It is the NFO file being encoded</source>
        <translation>To jest kodowany plik NFO</translation>
    </message>
    <message>
        <source>The console (cmd.exe) could not be started to run GRFCodec in</source>
        <translation>Nie udało się uruchomić konsoli (cmd.exe), w której miał działać GRFCodec</translation>
    </message>
    <message>
        <source>No terminal program found to run GRFCodec in (looked for %1).</source>
        <translation>Nie znaleziono programu terminala do uruchomienia GRFCodec (szukano: %1).</translation>
    </message>
    <message>
        <source>GRFCodec has finished. Press Enter to close this window.</source>
        <translation>GRFCodec zakończył działanie. Naciśnij Enter, aby zamknąć to okno.</translation>
    </message>
    <message>
        <source>No terminal program could be started to run GRFCodec in (tried %1).</source>
        <translation>Nie udało się uruchomić żadnego programu terminala dla GRFCodec (próbowano: %1).</translation>
    </message>
    <message>
        <source>Cannot create folder &quot;%1&quot;. %2</source>
        <translation>Nie można utworzyć folderu „%1”. %2</translation>
    </message>
    <message>
        <source>Cannot create a folder for the game: %1</source>
        <translation>Nie można utworzyć folderu dla gry: %1</translation>
    </message>
    <message>
        <source>The game stopped with exit code %1.</source>
        <translation>Gra zatrzymała się z kodem wyjścia %1.</translation>
    </message>
    <message>
        <source>The game stopped with exit code %1: %2</source>
        <translation>Gra zatrzymała się z kodem wyjścia %1: %2</translation>
    </message>
    <message>
        <source>Install a base graphics set such as openttd-opengfx.</source>
        <translation>Zainstaluj zestaw grafiki podstawowej, np. openttd-opengfx.</translation>
    </message>
    <message>
        <source>The game did not run the check script; it needs OpenTTD 13 or later.</source>
        <translation>Gra nie uruchomiła skryptu sprawdzającego; wymaga OpenTTD 13 lub nowszego.</translation>
    </message>
    <message>
        <source>The game ended before the check script had listed every vehicle.</source>
        <translation>Gra zakończyła się, zanim skrypt sprawdzający wymienił wszystkie pojazdy.</translation>
    </message>
    <message>
        <source>not offered in %1</source>
        <translation>niedostępny (%1)</translation>
    </message>
    <message>
        <source>offered</source>
        <translation>dostępny</translation>
    </message>
    <message>
        <source>shows something else</source>
        <translation>wyświetlana inaczej</translation>
    </message>
    <message>
        <source>shows as typed; needs a font set in the game</source>
        <translation>wyświetlana tak, jak wpisano; wymaga czcionki ustawionej w grze</translation>
    </message>
    <message>
        <source>shows as typed</source>
        <translation>wyświetlana tak, jak wpisano</translation>
    </message>
    <message>
        <source>Language 0x%1</source>
        <translation>Język 0x%1</translation>
    </message>
    <message>
        <source>%1, in %2</source>
        <translation>%1, język: %2</translation>
    </message>
    <message>
        <source>the add-on &quot;%1&quot; is active</source>
        <translation>dodatek „%1” jest aktywny</translation>
    </message>
    <message>
        <source>the add-on &quot;%1&quot; is disabled in this climate</source>
        <translation>dodatek „%1” jest wyłączony w tym klimacie</translation>
    </message>
    <message>
        <source>the game did not load the add-on</source>
        <translation>gra nie wczytała dodatku</translation>
    </message>
    <message>
        <source>the game offers 1 vehicle</source>
        <translation>gra oferuje 1 pojazd</translation>
    </message>
    <message>
        <source>the game offers %1 vehicles</source>
        <translation>pojazdy oferowane przez grę: %1</translation>
    </message>
    <message>
        <source>%1 of %2 typed names show as typed</source>
        <translation>wpisane nazwy wyświetlane tak, jak je wpisano: %1 z %2</translation>
    </message>
    <message>
        <source>1 name is for a vehicle not offered in %1</source>
        <translation>1 nazwa jest dla pojazdu niedostępnego w tym klimacie (%1)</translation>
    </message>
    <message>
        <source>%1 names are for vehicles not offered in %2</source>
        <translation>nazwy dla pojazdów niedostępnych w tym klimacie (%2): %1</translation>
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
        <translation>Komunikat gry: %1</translation>
    </message>
    <message>
        <source>%1: the add-on &quot;%2&quot; is disabled in this climate, as made: it is for %3 only.</source>
        <translation>%1: dodatek „%2” jest wyłączony w tym klimacie, zgodnie z zamierzeniem: jest przeznaczony tylko dla jednego klimatu – %3.</translation>
    </message>
    <message>
        <source>The GRF file is damaged: at offset %1 expected %2, found %3</source>
        <translation>Plik GRF jest uszkodzony: pod przesunięciem %1 oczekiwano: %2, znaleziono: %3</translation>
    </message>
    <message>
        <source>The GRF file is cut short: at offset %1 expected %2, but the file ends at offset %3</source>
        <translation>Plik GRF jest ucięty: pod przesunięciem %1 oczekiwano: %2, ale plik kończy się pod przesunięciem %3</translation>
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
        <translation>dane prawdziwego sprite’a (%1)</translation>
    </message>
    <message>
        <source>the next code of the real sprite at offset %1, which decodes to %2</source>
        <translation>następny kod prawdziwego sprite’a pod przesunięciem %1 (po zdekodowaniu %2)</translation>
    </message>
    <message>
        <source>a run of at most %1 in the real sprite at offset %2</source>
        <translation>ciąg długości najwyżej %1 w prawdziwym sprite’cie pod przesunięciem %2</translation>
    </message>
    <message>
        <source>one of %1</source>
        <translation>rozmiar %1</translation>
    </message>
    <message>
        <source>a run of %1 in the real sprite at offset %2</source>
        <translation>ciąg długości %1 w prawdziwym sprite’cie pod przesunięciem %2</translation>
    </message>
    <message>
        <source>the distance of a copy in the real sprite at offset %1</source>
        <translation>odległość kopii w prawdziwym sprite’cie pod przesunięciem %1</translation>
    </message>
    <message>
        <source>a copy of at most %1 from at most %2 back in the real sprite at offset %3</source>
        <translation>kopia długości najwyżej %1 z odległości najwyżej %2 wstecz w prawdziwym sprite’cie pod przesunięciem %3</translation>
    </message>
    <message>
        <source>one of %1 from %2 back</source>
        <translation>kopia długości %1 z odległości %2 wstecz</translation>
    </message>
    <message>
        <source>a sprite&apos;s size (2 bytes), or 00 00 after the last</source>
        <translation>rozmiar sprite’a (2 bajty) lub 00 00 po ostatnim</translation>
    </message>
    <message>
        <source>the type of the sprite at offset %1</source>
        <translation>typ sprite’a pod przesunięciem %1</translation>
    </message>
    <message>
        <source>a pseudo-sprite of %1</source>
        <translation>pseudo-sprite o rozmiarze %1</translation>
    </message>
    <message>
        <source>the rest of a real sprite&apos;s head (7 bytes)</source>
        <translation>reszta nagłówka prawdziwego sprite’a (7 bajtów)</translation>
    </message>
    <message>
        <source>a real sprite of at least 8 bytes</source>
        <translation>prawdziwy sprite o rozmiarze co najmniej 8 bajtów</translation>
    </message>
    <message>
        <source>a size of %1</source>
        <translation>rozmiar %1</translation>
    </message>
    <message>
        <source>the sprite section&apos;s offset (4 bytes)</source>
        <translation>przesunięcie sekcji sprite’ów (4 bajty)</translation>
    </message>
    <message>
        <source>the offset of a sprite section within the file, which ends at offset %1</source>
        <translation>przesunięcie sekcji sprite’ów w obrębie pliku, który kończy się pod przesunięciem %1</translation>
    </message>
    <message>
        <source>one that points to offset %1</source>
        <translation>przesunięcie wskazujące na %1</translation>
    </message>
    <message>
        <source>the compression byte 00</source>
        <translation>bajt kompresji 00</translation>
    </message>
    <message>
        <source>a sprite&apos;s size (4 bytes), or 00 00 00 00 after the last</source>
        <translation>rozmiar sprite’a (4 bajty) lub 00 00 00 00 po ostatnim</translation>
    </message>
    <message>
        <source>a sprite reference of 4 bytes</source>
        <translation>odwołanie do sprite’a o rozmiarze 4 bajtów</translation>
    </message>
    <message>
        <source>the sprite section ID of a real sprite (4 bytes)</source>
        <translation>ID sekcji sprite’ów prawdziwego sprite’a (4 bajty)</translation>
    </message>
    <message>
        <source>a pseudo-sprite (FF) or a reference to a real sprite (FD)</source>
        <translation>pseudo-sprite (FF) lub odwołanie do prawdziwego sprite’a (FD)</translation>
    </message>
    <message>
        <source>a sprite section ID (4 bytes), or 00 00 00 00 after the last</source>
        <translation>ID sekcji sprite’ów (4 bajty) lub 00 00 00 00 po ostatnim</translation>
    </message>
    <message>
        <source>the size of a sprite section entry (4 bytes)</source>
        <translation>rozmiar wpisu sekcji sprite’ów (4 bajty)</translation>
    </message>
    <message>
        <source>a sprite section entry of %1</source>
        <translation>wpis sekcji sprite’ów o rozmiarze %1</translation>
    </message>
    <message>
        <source>sprite 0 (04 00 00 00 FF and the sprite count)</source>
        <translation>sprite 0 (04 00 00 00 FF i liczba sprite’ów)</translation>
    </message>
    <message>
        <source>another sprite</source>
        <translation>inny sprite</translation>
    </message>
    <message>
        <source>the end of the sprites</source>
        <translation>koniec sprite’ów</translation>
    </message>
    <message>
        <source>This is not a GRF file: at offset 0 expected sprite 0 (04 00 FF and the sprite count) or the signature of GRF container version 2 (00 00 47 52 46 82 0D 0A 1A 0A)</source>
        <translation>To nie jest plik GRF: pod przesunięciem 0 oczekiwano sprite’a 0 (04 00 FF i liczba sprite’ów) albo sygnatury GRF w wersji kontenera 2 (00 00 47 52 46 82 0D 0A 1A 0A)</translation>
    </message>
</context>
<context>
    <name>nfo</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>„%1” nie jest poprawną liczbą całkowitą</translation>
    </message>
    <message>
        <source>Version/Copyright line not found</source>
        <translation>Nie znaleziono wiersza Version/Copyright</translation>
    </message>
    <message>
        <source>Line %1: %2.</source>
        <translation>Wiersz %1: %2.</translation>
    </message>
    <message>
        <source>the line has more than %1 characters, more than any sprite needs: a sprite holds at most %2 bytes</source>
        <translation>wiersz ma więcej niż %1 znaków, więcej, niż potrzebuje jakikolwiek sprite: sprite mieści najwyżej %2 bajtów</translation>
    </message>
    <message>
        <source>the file is empty; GRFCodec needs a first line beginning with &quot;// &quot;</source>
        <translation>plik jest pusty; GRFCodec wymaga pierwszego wiersza zaczynającego się od „// ”</translation>
    </message>
    <message>
        <source>GRFCodec needs a first line beginning with &quot;// &quot;; found %1</source>
        <translation>GRFCodec wymaga pierwszego wiersza zaczynającego się od „// ”; znaleziono %1</translation>
    </message>
    <message>
        <source>after %1 GRFCodec skips this line as the format line; found %2</source>
        <translation>po %1 GRFCodec pomija ten wiersz jako wiersz formatu; znaleziono %2</translation>
    </message>
    <message>
        <source>after %1 GRFCodec reads no sprite until a line beginning with &quot;// Format: &quot;, and there is none</source>
        <translation>po %1 GRFCodec nie czyta żadnego sprite’a aż do wiersza zaczynającego się od „// Format: ”, a takiego nie ma</translation>
    </message>
    <message>
        <source>after %1 GRFCodec skips every line up to the one beginning with &quot;// Format: &quot;, this one too; found %2</source>
        <translation>po %1 GRFCodec pomija każdy wiersz aż do tego, który zaczyna się od „// Format: ”, także ten; znaleziono %2</translation>
    </message>
    <message>
        <source>sprite number %1 is larger than GRFCodec reads</source>
        <translation>numer sprite’a %1 jest większy, niż GRFCodec czyta</translation>
    </message>
    <message>
        <source>%1 adds a form to a real sprite, and no real sprite comes before it</source>
        <translation>%1 dodaje postać do prawdziwego sprite’a, a przed nim nie ma żadnego prawdziwego sprite’a</translation>
    </message>
    <message>
        <source>a byte count was expected after &quot;*&quot;; found %1</source>
        <translation>po „*” oczekiwano liczby bajtów; znaleziono %1</translation>
    </message>
    <message>
        <source>byte count %1 is larger than GRFCodec reads</source>
        <translation>liczba bajtów %1 jest większa, niż GRFCodec czyta</translation>
    </message>
    <message>
        <source>GRFCodec reads quoted text on a line that continues a sprite only in files of Info version 5 or later; found %1</source>
        <translation>tekst w cudzysłowie w wierszu kontynuującym sprite GRFCodec czyta tylko w plikach Info version 5 lub nowszych; znaleziono %1</translation>
    </message>
    <message>
        <source>found %1 where a sprite line &quot;N * SIZE XX XX ...&quot; or a comment was expected; hex pairs continue a sprite only after its first byte</source>
        <translation>znaleziono %1 tam, gdzie oczekiwano wiersza sprite’a „N * SIZE XX XX ...” lub komentarza; pary szesnastkowe kontynuują sprite dopiero po jego pierwszym bajcie</translation>
    </message>
    <message>
        <source>found %1 where a sprite line &quot;N * SIZE XX XX ...&quot; or a comment was expected</source>
        <translation>znaleziono %1 tam, gdzie oczekiwano wiersza sprite’a „N * SIZE XX XX ...” lub komentarza</translation>
    </message>
    <message>
        <source>%1 is not a hex pair; each byte is two of the digits 0-9 and A-F, with a space or tab between bytes</source>
        <translation>%1 nie jest parą szesnastkową; każdy bajt to dwie cyfry spośród 0-9 i A-F, a bajty oddziela spacja lub tabulator</translation>
    </message>
    <message>
        <source>sprite %1 has more than %2 bytes, the most a sprite holds in a GRF of container version 1</source>
        <translation>sprite %1 ma więcej niż %2 bajtów, najwięcej, ile mieści sprite w GRF w wersji kontenera 1</translation>
    </message>
    <message>
        <source>the quoted text %1 has no closing quote on its line</source>
        <translation>tekst w cudzysłowie %1 nie ma w swoim wierszu cudzysłowu zamykającego</translation>
    </message>
    <message>
        <source>the escape %1 in quoted text is not one GRFCodec reads; \U takes up to four hex digits</source>
        <translation>sekwencji ucieczki %1 w tekście w cudzysłowie GRFCodec nie czyta; \U przyjmuje do czterech cyfr szesnastkowych</translation>
    </message>
    <message>
        <source>the escape %1 in quoted text is not one GRFCodec reads; it reads \n, \&quot;, \\, \XX and \UXXXX</source>
        <translation>sekwencji ucieczki %1 w tekście w cudzysłowie GRFCodec nie czyta; czyta \n, \&quot;, \\, \XX i \UXXXX</translation>
    </message>
    <message>
        <source>the escape %1 is read by GRFCodec only in files of Info version 7 or later</source>
        <translation>sekwencję ucieczki %1 GRFCodec czyta tylko w plikach Info version 7 lub nowszych</translation>
    </message>
    <message>
        <source>the escape %1 is not one GRFCodec reads; \b, \w and \d take a decimal number, &quot;x&quot; and a hexadecimal one, or (\w and \d) a date</source>
        <translation>sekwencji ucieczki %1 GRFCodec nie czyta; \b, \w i \d przyjmują liczbę dziesiętną, „x” i liczbę szesnastkową albo (\w i \d) datę</translation>
    </message>
    <message>
        <source>the escape %1 holds a value larger than %2</source>
        <translation>sekwencja ucieczki %1 zawiera wartość większą niż %2</translation>
    </message>
    <message>
        <source>the escape %1 is not one GRFCodec knows</source>
        <translation>sekwencji ucieczki %1 GRFCodec nie zna</translation>
    </message>
    <message>
        <source>sprite %1 has no bytes</source>
        <translation>sprite %1 nie ma bajtów</translation>
    </message>
</context>
<context>
    <name>settings</name>
    <message>
        <source>Unable to write to %1 (%2).</source>
        <translation>Nie można zapisać do %1 (%2).</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Nie można zapisać do %1</translation>
    </message>
</context>
<context>
    <name>storage</name>
    <message>
        <source>Stream write error (%1).</source>
        <translation>Błąd zapisu strumienia (%1).</translation>
    </message>
    <message>
        <source>Stream write error (%1). The file could not be put back as it was; its previous content is kept in &quot;%2&quot;.</source>
        <translation>Błąd zapisu strumienia (%1). Nie udało się przywrócić pliku do poprzedniego stanu; jego poprzednia zawartość jest przechowywana w „%2”.</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Nie można utworzyć pliku „%1”. %2</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Nie można otworzyć pliku „%1”. %2</translation>
    </message>
    <message>
        <source>It is a named pipe, not a regular file</source>
        <translation>To potok nazwany, a nie zwykły plik</translation>
    </message>
    <message>
        <source>It is a character device, not a regular file</source>
        <translation>To urządzenie znakowe, a nie zwykły plik</translation>
    </message>
    <message>
        <source>It is a block device, not a regular file</source>
        <translation>To urządzenie blokowe, a nie zwykły plik</translation>
    </message>
    <message>
        <source>It is a socket, not a regular file</source>
        <translation>To gniazdo, a nie zwykły plik</translation>
    </message>
    <message>
        <source>It holds %1 bytes, too many to load into memory</source>
        <translation>Rozmiar w bajtach: %1 – za dużo, aby wczytać plik do pamięci</translation>
    </message>
    <message>
        <source>It is a device, not a regular file</source>
        <translation>To urządzenie, a nie zwykły plik</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; is reserved by Windows for a device</source>
        <translation>Nazwa „%1” jest zarezerwowana w Windows dla urządzenia</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; ends in a dot, which Windows does not keep in a file name</source>
        <translation>Nazwa „%1” kończy się kropką, której Windows nie zachowuje w nazwie pliku</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; ends in a space, which Windows does not keep in a file name</source>
        <translation>Nazwa „%1” kończy się spacją, której Windows nie zachowuje w nazwie pliku</translation>
    </message>
    <message>
        <source>It is a folder, not a regular file</source>
        <translation>To folder, a nie zwykły plik</translation>
    </message>
    <message>
        <source>It is not a regular file</source>
        <translation>To nie jest zwykły plik</translation>
    </message>
</context>
</TS>
