<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>cannot start the window program &quot;%1&quot;: %2</source>
        <translation>не вдається запустити віконну програму «%1»: %2</translation>
    </message>
    <message>
        <source>cannot start the program &quot;%1&quot;: %2</source>
        <translation>не вдається запустити програму «%1»: %2</translation>
    </message>
    <message>
        <source>--interface-language needs a language code, such as de or pt_BR</source>
        <translation>для --interface-language потрібен код мови, наприклад de або pt_BR</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>невідомий параметр «%1»</translation>
    </message>
    <message>
        <source>--make-grf needs the NFO file to encode</source>
        <translation>для --make-grf потрібен файл NFO, який треба закодувати</translation>
    </message>
    <message>
        <source>--make-grf takes an NFO file and a GRF file, no more</source>
        <translation>--make-grf приймає файл NFO і файл GRF, не більше</translation>
    </message>
    <message>
        <source>only one NFO file can be opened</source>
        <translation>можна відкрити лише один файл NFO</translation>
    </message>
    <message>
        <source>%1:%2: warning: %3</source>
        <extracomment>As compilers say it, so that editors find the line: FILE:LINE: warning: TEXT</extracomment>
        <translation>%1:%2: попередження: %3</translation>
    </message>
    <message>
        <source>%1: warning: %2 more warnings not shown</source>
        <translation>%1: попередження: ще не показано попереджень: %2</translation>
    </message>
    <message>
        <source>%1:%2: error: %3</source>
        <extracomment>As compilers say it, so that editors find the line: FILE:LINE: error: TEXT</extracomment>
        <translation>%1:%2: помилка: %3</translation>
    </message>
    <message>
        <source>Try &apos;quorvane --help&apos; for more information.</source>
        <translation>Докладнішу інформацію можна отримати за допомогою команди «quorvane --help».</translation>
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
        <translation>Використання:
  quorvane [ФАЙЛ.nfo|ФАЙЛ.grf]
  quorvane --make-grf НАЗВА.nfo [ВИХІД.grf]
  quorvane --check-in-game НАЗВА.nfo|НАЗВА.grf [КЛІМАТ] [--language МОВА]
  quorvane --play НАЗВА.nfo [КЛІМАТ] [--language МОВА]

Редагує нові назви оригінальних транспортних засобів TTD і зберігає їх у файл
NFO — текстову форму доповнення GRF.

  ФАЙЛ.nfo             відкрити цей файл NFO у вікні
  ФАЙЛ.grf             відкрити GRF цього доповнення у вікні, щоб зберегти його
                       як NFO
  --make-grf НАЗВА.nfo [ВИХІД.grf]
                       закодувати НАЗВА.nfo у ВИХІД.grf (якщо його не вказано —
                       у НАЗВА.grf поруч із ним) вбудованим кодувальником, без
                       вікна; попередження виводяться у стандартний потік
                       помилок
  --check-in-game НАЗВА.nfo|НАЗВА.grf [КЛІМАТ]
                       запустити встановлену гру з доповненням і вивести, що
                       вона показує для кожного транспортного засобу; КЛІМАТ —
                       temperate, arctic, tropical, toyland або all;
                       --language russian запускає гру цією мовою і порівнює
                       те, що бачать її гравці, --language all — кожною мовою,
                       якою у файлі є назви
  --play НАЗВА.nfo [КЛІМАТ] [--language МОВА]
                       запустити встановлену гру у вікні: нова гра в кліматі
                       КЛІМАТ (якщо його не вказано — у кліматі файлу)
                       з увімкненим доповненням, в окремій теці гри, мовою
                       МОВА (назва її мовного файлу, наприклад russian);
                       завершується, щойно гру запущено (0), або з кодом 1,
                       якщо її не вдалося запустити
  --interface-language КОД
                       власні тексти програми цією мовою (наприклад, de або
                       pt_BR) замість мови системи
  -h, --help           показати цю довідку і вийти
  --version            показати версію і вийти

Код виходу --make-grf: 0, якщо файл GRF записано, 1, якщо ні,
2 у разі неправильного командного рядка.
</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Vehicle Name Editor</source>
        <extracomment>The desktop entry&apos;s GenericName: what kind of program Quorvane is, in a few words.</extracomment>
        <translation>Редактор назв транспорту</translation>
    </message>
    <message>
        <source>Give TTD&apos;s original vehicles new names and write them as an NFO add-on for GRFCodec</source>
        <extracomment>The desktop entry&apos;s Comment, shown as the program&apos;s tooltip in menus.</extracomment>
        <translation>Нові назви для оригінального транспорту TTD, записані в доповнення NFO для GRFCodec</translation>
    </message>
</context>
<context>
    <name>EditHistory</name>
    <message>
        <source>Change climate</source>
        <translation>Зміна клімату</translation>
    </message>
</context>
<context>
    <name>ErrorBox</name>
    <message>
        <source>An unexpected error occurred</source>
        <translation>Сталася неочікувана помилка</translation>
    </message>
    <message>
        <source>There is not enough memory to complete this operation</source>
        <translation>Недостатньо пам’яті для завершення цієї дії</translation>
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
        <translation>%1 і %2</translation>
    </message>
    <message>
        <source>All climates</source>
        <translation>Усі клімати</translation>
    </message>
</context>
<context>
    <name>GridClipboard</name>
    <message>
        <source>Paste</source>
        <translation>Вставлення</translation>
    </message>
    <message>
        <source>%1 of %2 lines does not fit</source>
        <translation>%1 з %2 рядків не вміщується</translation>
    </message>
    <message>
        <source>%1 of %2 lines do not fit</source>
        <translation>%1 з %2 рядків не вміщуються</translation>
    </message>
    <message>
        <source>Nothing was pasted: %1 below row %3; the last row is %4.</source>
        <translation>Нічого не вставлено: %1 нижче рядка %3; останній рядок — %4.</translation>
    </message>
    <message>
        <source>Nothing was pasted: line %1, character %2: %3</source>
        <translation>Нічого не вставлено: рядок %1, символ %2: %3</translation>
    </message>
    <message>
        <source>The first line, &quot;%1&quot;, was left out: it does not fit the lines below it, as a heading does not. The other lines were pasted.</source>
        <translation>Перший рядок, «%1», пропущено: він не відповідає рядкам під ним, як і заголовок. Решту рядків вставлено.</translation>
    </message>
</context>
<context>
    <name>LanguageNames</name>
    <message>
        <source>Language 0x%1</source>
        <translation>Мова 0x%1</translation>
    </message>
    <message>
        <source>All languages</source>
        <translation>Усі мови</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>all languages</source>
        <translation>усі мови</translation>
    </message>
</context>
<context>
    <name>NameCellDelegate</name>
    <message>
        <source>A name edited in its cell holds at most %L1 characters: no GRF can hold a longer one.</source>
        <translation>Назва, яку редагують у клітинці, може містити не більше %L1 символів: довшої не вмістить жоден GRF.</translation>
    </message>
</context>
<context>
    <name>TextBinding</name>
    <message>
        <source>NUL (%1) cannot be stored in an NFO file.</source>
        <translation>NUL (%1) не можна зберегти у файлі NFO.</translation>
    </message>
    <message>
        <source>%1 is half of a character and cannot be stored in an NFO file.</source>
        <translation>%1 — це половина символу, її не можна зберегти у файлі NFO.</translation>
    </message>
    <message>
        <source>“%1” (%2) cannot be part of the file ID; only Latin-1 characters can.</source>
        <translation>«%1» (%2) не може бути частиною ID файлу: допустимі лише символи Latin-1.</translation>
    </message>
    <message>
        <source>“%1” (%2) cannot be stored in an NFO file.</source>
        <translation>«%1» (%2) не можна зберегти у файлі NFO.</translation>
    </message>
    <message>
        <source>Store as Unicode text</source>
        <translation>Зберігати як текст Unicode</translation>
    </message>
    <message>
        <source>Store as 8-bit text</source>
        <translation>Зберігати як 8-бітний текст</translation>
    </message>
</context>
<context>
    <name>VehicleHints</name>
    <message>
        <source>This text is the Unicode marker (C3 9E) alone: %1.</source>
        <translation>Цей текст — лише маркер Unicode (C3 9E): %1.</translation>
    </message>
    <message>
        <source>Its bytes begin with the Unicode marker (C3 9E), but the rest is not valid UTF-8: %1.</source>
        <translation>Його байти починаються з маркера Unicode (C3 9E), але решта не є коректним UTF-8: %1.</translation>
    </message>
    <message>
        <source>“%1” (%2) is %3.</source>
        <translation>«%1» (%2) — %3.</translation>
    </message>
    <message>
        <source>Character %1 is %2.</source>
        <translation>Символ %1 — %2.</translation>
    </message>
    <message>
        <source>Byte %1 is %2.</source>
        <translation>Байт %1 — %2.</translation>
    </message>
    <message>
        <source>Offered in %1.</source>
        <translation>Доступно: %1.</translation>
    </message>
    <message>
        <source>Not offered in %1: players in this climate will not see the name.</source>
        <translation>Недоступно (%1): гравці в цьому кліматі не побачать назву.</translation>
    </message>
    <message>
        <source>The game will not print every character here as typed:</source>
        <translation>Гра покаже тут не всі символи так, як їх набрано:</translation>
    </message>
    <message>
        <source>The game&apos;s own sprite font has no letters beyond Latin-1: players see &quot;?&quot; for the others here (Cyrillic, for example) unless they set a TrueType font that has them in openttd.cfg (small_font, medium_font and large_font), or play a game version that ships such fonts (OpenTTD 14 and later, for Latin, Greek and Cyrillic).</source>
        <translation>У вбудованому спрайтовому шрифті гри немає літер поза Latin-1: замість інших літер (наприклад, кирилиці) гравці бачать тут «?», якщо не зададуть в openttd.cfg шрифт TrueType із цими літерами (small_font, medium_font і large_font) або не гратимуть у версію гри, що містить такі шрифти (OpenTTD 14 і новіші — для латиниці, грецької та кирилиці).</translation>
    </message>
    <message>
        <source>Some names have letters beyond Latin-1, which the game&apos;s own sprite font lacks: players see &quot;?&quot; for them unless they set a TrueType font that has them in openttd.cfg (small_font, medium_font and large_font), or play a game version that ships such fonts (OpenTTD 14 and later, for Latin, Greek and Cyrillic).</source>
        <translation>Деякі назви містять літери поза Latin-1, яких немає у вбудованому спрайтовому шрифті гри: замість них гравці бачать «?», якщо не зададуть в openttd.cfg шрифт TrueType із цими літерами (small_font, medium_font і large_font) або не гратимуть у версію гри, що містить такі шрифти (OpenTTD 14 і новіші — для латиниці, грецької та кирилиці).</translation>
    </message>
</context>
<context>
    <name>app</name>
    <message>
        <source>The file &quot;%1&quot; is neither an .nfo nor a .grf file.</source>
        <translation>Файл «%1» не є ні файлом .nfo, ні файлом .grf.</translation>
    </message>
    <message>
        <source>Unknown climate &quot;%1&quot;; use temperate, arctic, tropical, toyland or all.</source>
        <translation>Невідомий клімат «%1»; використовуйте temperate, arctic, tropical, toyland або all.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not an .nfo file.</source>
        <translation>Файл «%1» не є файлом .nfo.</translation>
    </message>
    <message>
        <source>Unknown climate &quot;%1&quot;; use temperate, arctic, tropical or toyland.</source>
        <translation>Невідомий клімат «%1»; використовуйте temperate, arctic, tropical або toyland.</translation>
    </message>
    <message>
        <source>The game ended as soon as it started.</source>
        <translation>Гра завершилася одразу після запуску.</translation>
    </message>
    <message>
        <source>The game ended as soon as it started: %1</source>
        <translation>Гра завершилася одразу після запуску: %1</translation>
    </message>
    <message>
        <source>The game runs as process %1.</source>
        <translation>Гру запущено як процес %1.</translation>
    </message>
    <message>
        <source>Its folder &quot;%1&quot; is removed when Quorvane next starts after the game has ended.</source>
        <translation>Її теку «%1» буде вилучено, коли Quorvane наступного разу запуститься після завершення гри.</translation>
    </message>
    <message>
        <source>Usage: quorvane --play NAME.nfo [temperate|arctic|tropical|toyland] [--language NAME|all]</source>
        <translation>Використання: quorvane --play НАЗВА.nfo [temperate|arctic|tropical|toyland] [--language МОВА|all]</translation>
    </message>
    <message>
        <source>Unknown language &quot;%1&quot;; use the name of one of the game&apos;s language files, such as russian, or all.</source>
        <translation>Невідома мова «%1»; вкажіть назву одного з мовних файлів гри, наприклад russian, або all.</translation>
    </message>
    <message>
        <source>Usage: quorvane --check-in-game NAME.nfo|NAME.grf [temperate|arctic|tropical|toyland|all] [--language LANGUAGE|all]</source>
        <translation>Використання: quorvane --check-in-game НАЗВА.nfo|НАЗВА.grf [temperate|arctic|tropical|toyland|all] [--language МОВА|all]</translation>
    </message>
    <message>
        <source>Unknown language &quot;%1&quot;; use the name of one of the game&apos;s language files, such as russian or english_US, or all.</source>
        <translation>Невідома мова «%1»; вкажіть назву одного з мовних файлів гри, наприклад russian чи english_US, або all.</translation>
    </message>
    <message>
        <source>The names in %1 are not checked: the game has no such language.</source>
        <translation>Назви не перевіряються (%1): у грі немає такої мови.</translation>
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
        <translation>%1%2 — Quorvane</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Без назви</translation>
    </message>
</context>
<context>
    <name>app::DocumentCommands</name>
    <message>
        <source>Save changes to %1?</source>
        <translation>Зберегти зміни в %1?</translation>
    </message>
    <message>
        <source>Save changes?</source>
        <translation>Зберегти зміни?</translation>
    </message>
    <message>
        <source>Save changes to %1 first?</source>
        <translation>Спершу зберегти зміни в %1?</translation>
    </message>
    <message>
        <source>Save changes first?</source>
        <translation>Спершу зберегти зміни?</translation>
    </message>
    <message>
        <source>Continue without saving</source>
        <translation>Продовжити без збереження</translation>
    </message>
    <message>
        <source>%1
The folder does not exist.</source>
        <translation>%1
Теки не існує.</translation>
    </message>
    <message>
        <source>%1
This file does not exist.
Do you want to create it?</source>
        <translation>%1
Цього файлу не існує.
Створити його?</translation>
    </message>
    <message>
        <source>No recent files</source>
        <translation>Немає недавніх файлів</translation>
    </message>
    <message>
        <source>%1
This file no longer exists; it has been taken off the recent files.</source>
        <translation>%1
Цього файлу вже немає; його вилучено зі списку недавніх файлів.</translation>
    </message>
    <message>
        <source>A save of %1 started %2 did not finish. What the file held before it is kept in &quot;%3&quot;.
Put that back into the file instead of saving?</source>
        <translation>Збереження %1, розпочате %2, не завершилося. Попередній вміст файлу зберігається в «%3».
Повернути його у файл замість збереження?</translation>
    </message>
    <message>
        <source>A save of %1 started %2 did not finish. What the file held before it is kept in &quot;%3&quot;.
Put that back into the file before opening it?</source>
        <translation>Збереження %1, розпочате %2, не завершилося. Попередній вміст файлу зберігається в «%3».
Повернути його у файл перед відкриттям?</translation>
    </message>
    <message>
        <source>%1 was changed by another program. Reload it, or overwrite it?</source>
        <translation>Файл %1 змінено іншою програмою. Перезавантажити його чи перезаписати?</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Перезавантажити</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Перезаписати</translation>
    </message>
    <message>
        <source>An NFO without their image files cannot hold the real sprites of %1 (%2 real sprites). Go on without them?</source>
        <translation>Файл NFO без їхніх файлів зображень не може містити реальних спрайтів %1 (реальних спрайтів: %2). Продовжити без них?</translation>
    </message>
    <message>
        <source>Go on without them</source>
        <translation>Продовжити без них</translation>
    </message>
    <message>
        <source>%1 was not read completely: saving replaces %2 lines that Quorvane does not keep, the first of them line %3: &quot;%4&quot;. Save anyway?</source>
        <translation>Файл %1 прочитано не повністю: збереження замінить рядки, яких Quorvane не зберігає (рядків: %2), перший із них — рядок %3: «%4». Усе одно зберегти?</translation>
    </message>
    <message>
        <source>%1 was not read completely: the NFO saved from it leaves out %2 of its lines that Quorvane does not keep. Save anyway?</source>
        <translation>Файл %1 прочитано не повністю: у збереженому з нього NFO не буде рядків, яких Quorvane не зберігає (рядків: %2). Усе одно зберегти?</translation>
    </message>
    <message>
        <source>Saving %1:
%2
Save anyway?</source>
        <translation>Збереження %1:
%2
Усе одно зберегти?</translation>
    </message>
    <message>
        <source>Line %1 counts the sprites after it, and a sprite is added or taken out among them: Quorvane cannot tell whether that count should change, and leaves it as it is.</source>
        <translation>Рядок %1 лічить спрайти після нього, а серед них додається або вилучається спрайт: Quorvane не може визначити, чи має змінитися ця кількість, і залишає її як є.</translation>
    </message>
    <message>
        <source>The file has labels (action 10), so the count of a skip may be a label&apos;s number: Quorvane leaves the counts of its skips as they are.</source>
        <translation>У файлі є мітки (action 10), тому число в пропуску може бути номером мітки: Quorvane залишає числа його пропусків як є.</translation>
    </message>
    <message>
        <source>The skip in line %1 would have to cover %2 sprites, more than the 255 it can count: its count is left as it is.</source>
        <translation>Пропуск у рядку %1 мав би охопити більше спрайтів (%2), ніж 255, які він може лічити: його число залишено як є.</translation>
    </message>
    <message>
        <source>The file&apos;s GRF version holds no names in language 0x%1: they are not saved.</source>
        <translation>Версія GRF цього файлу не може містити назв мовою 0x%1: їх не збережено.</translation>
    </message>
    <message>
        <source>The climate condition in line %1 is in a form of the file&apos;s own: saving rewrites it as Quorvane writes it.</source>
        <translation>Умову клімату в рядку %1 записано у власній формі файлу: під час збереження її буде переписано так, як її записує Quorvane.</translation>
    </message>
    <message>
        <source>Names in a language that only GRF version %1 holds make the file one of version %1: every player sees the same names, but the file&apos;s other sprites may mean something else to the game in that version.</source>
        <translation>Назви мовою, яка є лише в GRF версії %1, роблять файл файлом версії %1: усі гравці бачать ті самі назви, але інші спрайти файлу можуть означати для гри в цій версії щось інше.</translation>
    </message>
    <message>
        <source>An NFO without its image file cannot hold the real sprite of %1 (1 real sprite). Go on without it?</source>
        <translation>Файл NFO без його файлу зображення не може містити реального спрайта %1 (1 реальний спрайт). Продовжити без нього?</translation>
    </message>
    <message>
        <source>Go on without it</source>
        <translation>Продовжити без нього</translation>
    </message>
</context>
<context>
    <name>app::EditHistory</name>
    <message>
        <source>Edit name</source>
        <translation>Редагування назви</translation>
    </message>
    <message>
        <source>Typing</source>
        <translation>Введення тексту</translation>
    </message>
</context>
<context>
    <name>app::FindBar</name>
    <message>
        <source>Find:</source>
        <translation>Знайти:</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Previous match (Shift+F3)</source>
        <translation>Попередній збіг (Shift+F3)</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Далі</translation>
    </message>
    <message>
        <source>Next match (F3)</source>
        <translation>Наступний збіг (F3)</translation>
    </message>
    <message>
        <source>Close (Esc)</source>
        <translation>Закрити (Esc)</translation>
    </message>
    <message>
        <source>Replace with:</source>
        <translation>Замінити на:</translation>
    </message>
    <message>
        <source>in</source>
        <translation>у</translation>
    </message>
    <message>
        <source>All tabs</source>
        <translation>Усі вкладки</translation>
    </message>
    <message>
        <source>Replace all</source>
        <translation>Замінити все</translation>
    </message>
    <message>
        <source>Every language</source>
        <translation>Усі мови</translation>
    </message>
    <message>
        <source>Find and replace in the names of every language, not only in the one shown</source>
        <translation>Знайти й замінити в назвах усіма мовами, а не лише показаною</translation>
    </message>
</context>
<context>
    <name>app::FindCommands</name>
    <message>
        <source>No matches</source>
        <translation>Немає збігів</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 з %2</translation>
    </message>
    <message>
        <source>1 match</source>
        <translation>1 збіг</translation>
    </message>
    <message>
        <source>%1 matches</source>
        <translation>Збігів: %1</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Заміна</translation>
    </message>
    <message>
        <source>No name changed</source>
        <translation>Жодну назву не змінено</translation>
    </message>
    <message>
        <source>1 name changed</source>
        <translation>Змінено 1 назву</translation>
    </message>
    <message>
        <source>%1 names changed</source>
        <translation>Змінено назв: %1</translation>
    </message>
</context>
<context>
    <name>app::GameCheckDialog</name>
    <message>
        <source>Check in game</source>
        <translation>Перевірка в грі</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Running the game in %1 (%2 of %3)...</source>
        <translation>Запуск гри: %1 (%2 з %3)...</translation>
    </message>
    <message>
        <source>The check was cancelled.</source>
        <translation>Перевірку скасовано.</translation>
    </message>
    <message>
        <source>The check could not be finished.</source>
        <translation>Не вдалося завершити перевірку.</translation>
    </message>
    <message>
        <source>The game shows the names as typed.</source>
        <translation>Гра показує назви так, як їх набрано.</translation>
    </message>
    <message>
        <source>The game does not show every name as typed.</source>
        <translation>Гра показує не всі назви так, як їх набрано.</translation>
    </message>
</context>
<context>
    <name>app::GameCheckModel</name>
    <message>
        <source>The game shows something else than was typed</source>
        <translation>Гра показує не те, що було набрано</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>так</translation>
    </message>
    <message>
        <source>no</source>
        <translation>ні</translation>
    </message>
    <message>
        <source>Climate</source>
        <translation>Клімат</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Name typed</source>
        <translation>Набрана назва</translation>
    </message>
    <message>
        <source>Name in the game</source>
        <translation>Назва в грі</translation>
    </message>
    <message>
        <source>Offered</source>
        <translation>Доступно</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Результат</translation>
    </message>
</context>
<context>
    <name>app::GamePlays</name>
    <message>
        <source>The game ended as soon as it started.</source>
        <translation>Гра завершилася одразу після запуску.</translation>
    </message>
    <message>
        <source>The game ended as soon as it started: %1</source>
        <translation>Гра завершилася одразу після запуску: %1</translation>
    </message>
</context>
<context>
    <name>app::GrfCommands</name>
    <message>
        <source>There is no NFO file to encode yet: create or select one, then save the names</source>
        <translation>Файлу NFO для кодування ще немає: створіть або виберіть його, потім збережіть назви</translation>
    </message>
    <message>
        <source>There is no NFO file to check yet: create or select one, then save the names</source>
        <translation>Файлу NFO для перевірки ще немає: створіть або виберіть його, потім збережіть назви</translation>
    </message>
    <message>
        <source>Choose the game&apos;s program file now?</source>
        <translation>Вибрати виконуваний файл гри зараз?</translation>
    </message>
    <message>
        <source>There is no NFO file to try yet: create or select one, then save the names</source>
        <translation>Файлу NFO для запуску в грі ще немає: створіть або виберіть його, потім збережіть назви</translation>
    </message>
    <message>
        <source>%1 holds %2 real sprites, which the NFO does not hold: making the GRF replaces it without them. Replace it?</source>
        <translation>У %1 є реальні спрайти (%2), яких немає в NFO: створення GRF замінить його без них. Замінити його?</translation>
    </message>
    <message>
        <source>Replace it</source>
        <translation>Замінити</translation>
    </message>
    <message>
        <source>%1 holds 1 real sprite, which the NFO does not hold: making the GRF replaces it without it. Replace it?</source>
        <translation>У %1 є 1 реальний спрайт, якого немає в NFO: створення GRF замінить файл без нього. Замінити його?</translation>
    </message>
</context>
<context>
    <name>app::GrfReportDialog</name>
    <message>
        <source>Make GRF</source>
        <translation>Створення GRF</translation>
    </message>
    <message>
        <source>GRF file written: %1
%2 sprites, %3 names, %4 bytes.</source>
        <translation>Файл GRF записано: %1
Спрайтів: %2, назв: %3, байтів: %4.</translation>
    </message>
    <message>
        <source>1 warning; the bytes found are encoded:</source>
        <translation>1 попередження; знайдені байти закодовано:</translation>
    </message>
    <message>
        <source>%1 warnings; the bytes found are encoded:</source>
        <translation>Попереджень: %1; знайдені байти закодовано:</translation>
    </message>
    <message>
        <source>... and %1 more.</source>
        <translation>... і ще %1.</translation>
    </message>
    <message>
        <source>Copy to the game&apos;s NewGRF folder</source>
        <translation>Копіювати до теки NewGRF гри</translation>
    </message>
    <message>
        <source>Change folder...</source>
        <translation>Змінити теку...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>The game&apos;s NewGRF folder: %1</source>
        <translation>Тека NewGRF гри: %1</translation>
    </message>
    <message>
        <source>The game reads add-ons from %1 folders; the copy asks which one.</source>
        <translation>Гра читає доповнення з кількох тек (%1); під час копіювання буде запитано, до якої.</translation>
    </message>
    <message>
        <source>The game&apos;s NewGRF folder</source>
        <translation>Тека NewGRF гри</translation>
    </message>
    <message>
        <source>The game reads add-ons from each of these folders. Copy to:</source>
        <translation>Гра читає доповнення з кожної з цих тек. Копіювати до:</translation>
    </message>
    <message>
        <source>%1 in %2 is a link to %3. Replace the link with the new GRF?</source>
        <translation>%1 у %2 — посилання на %3. Замінити посилання новим GRF?</translation>
    </message>
    <message>
        <source>%1 is already in %2. Replace it?</source>
        <translation>%1 уже є в %2. Замінити?</translation>
    </message>
    <message>
        <source>Copied to %1.</source>
        <translation>Скопійовано до %1.</translation>
    </message>
</context>
<context>
    <name>app::GridCommands</name>
    <message>
        <source>Cut</source>
        <translation>Вирізання</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Вилучення</translation>
    </message>
    <message>
        <source>Clear grids</source>
        <translation>Очищення таблиць</translation>
    </message>
    <message>
        <source>Clear only the names for all languages, or the names in every language?</source>
        <translation>Очистити лише назви для всіх мов чи назви кожною мовою?</translation>
    </message>
    <message>
        <source>Clear only the names in %1, or the names in every language?</source>
        <translation>Очистити лише назви мовою «%1» чи назви кожною мовою?</translation>
    </message>
    <message>
        <source>Only for all languages</source>
        <translation>Лише для всіх мов</translation>
    </message>
    <message>
        <source>Only %1</source>
        <translation>Лише %1</translation>
    </message>
    <message>
        <source>Every language</source>
        <translation>Усі мови</translation>
    </message>
</context>
<context>
    <name>app::HeaderBinding</name>
    <message>
        <source>The file ID is empty: the file was saved with the GRF ID &quot;0000&quot;, which other add-ons may have too, and two add-ons with the same GRF ID cannot be used together. Type four characters of your own.</source>
        <translation>ID файлу порожній: файл збережено з GRF ID «0000», який можуть мати й інші доповнення, а два доповнення з однаковим GRF ID не можна використовувати разом. Введіть чотири власні символи.</translation>
    </message>
    <message>
        <source>The description is empty: the file was saved without one, so the add-on has no name in the game&apos;s list of NewGRFs.</source>
        <translation>Опис порожній: файл збережено без нього, тож доповнення не має назви у списку NewGRF гри.</translation>
    </message>
    <message>
        <source>The climate condition in line %1 is in a form of the file&apos;s own, which Quorvane keeps as it is. Choosing a climate rewrites it as Quorvane writes it when the file is saved. Choose &quot;%2&quot;?</source>
        <translation>Умову клімату в рядку %1 записано у власній формі файлу, яку Quorvane зберігає як є. Якщо вибрати клімат, під час збереження файлу умову буде переписано так, як її записує Quorvane. Вибрати «%2»?</translation>
    </message>
    <message>
        <source>As in the file</source>
        <translation>Як у файлі</translation>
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
        <translation>Довжина цієї назви в байтах — %L1: такої довгої назви не вмістить жоден GRF. Вона не відкривається для редагування в клітинці, яка приймає назви завдовжки до %L2 байтів — стільки вміщує GRF. Щоб замінити її, введіть текст поверх неї або вставте іншу назву; клавіша Delete очищає її.</translation>
    </message>
</context>
<context>
    <name>app::NameTableModel</name>
    <message>
        <source>This name is %L1 bytes long: no GRF can hold a name this long.</source>
        <translation>Довжина цієї назви в байтах — %L1: такої довгої назви не вмістить жоден GRF.</translation>
    </message>
    <message>
        <source>%1 of %2 names entered</source>
        <translation>Введено назв: %1 з %2</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Vehicle Name</source>
        <translation>Назва транспорту</translation>
    </message>
    <message>
        <source>Change of text form</source>
        <translation>Зміна форми тексту</translation>
    </message>
    <message>
        <source>No name in %1: its players see the name for all languages.</source>
        <translation>Немає назви мовою «%1»: її гравці бачать назву для всіх мов.</translation>
    </message>
    <message>
        <source>No name in %1: its players see the name in %2.</source>
        <translation>Немає назви мовою «%1»: її гравці бачать назву мовою «%2».</translation>
    </message>
    <message>
        <source>No name in %1: its players see the game&apos;s own name.</source>
        <translation>Немає назви мовою «%1»: її гравці бачать власну назву гри.</translation>
    </message>
</context>
<context>
    <name>app::TAboutForm</name>
    <message>
        <source>About this program</source>
        <translation>Про програму</translation>
    </message>
    <message>
        <source>Version %1, released %2</source>
        <translation>Версія %1, випущено %2</translation>
    </message>
    <message>
        <source>Copyright © %1 the Quorvane developers</source>
        <translation>Copyright © %1 розробники Quorvane</translation>
    </message>
    <message>
        <source>Made with C++ and Qt %1</source>
        <translation>Створено на C++ і Qt %1</translation>
    </message>
    <message>
        <source>E-mail:</source>
        <translation>Ел. пошта:</translation>
    </message>
    <message>
        <source>Website:</source>
        <translation>Вебсайт:</translation>
    </message>
    <message>
        <source>Quorvane is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License as published by the Free Software Foundation, either version 3 of the License, or (at your option) any later version.

It comes WITHOUT ANY WARRANTY; without even the implied warranty of MERCHANTABILITY or FITNESS FOR A PARTICULAR PURPOSE. The licence&apos;s full text and more: &lt;https://www.gnu.org/licenses/&gt;.</source>
        <translation>Quorvane — вільна програма: ви можете поширювати та/або змінювати її на умовах Загальної публічної ліцензії GNU в тому вигляді, в якому її оприлюднив Фонд вільного програмного забезпечення, — версії 3 ліцензії або (на ваш вибір) будь-якої пізнішої версії.

Вона поширюється БЕЗ БУДЬ-ЯКИХ ГАРАНТІЙ, навіть без неявної гарантії ПРИДАТНОСТІ ДО ПРОДАЖУ або ВІДПОВІДНОСТІ ПЕВНІЙ МЕТІ. Повний текст ліцензії та подробиці: &lt;https://www.gnu.org/licenses/&gt;.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Гаразд</translation>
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
        <translation>Створити/вибрати NFO...</translation>
    </message>
    <message>
        <source>Create or select the NFO file (Ctrl+O)</source>
        <translation>Створити або вибрати файл NFO (Ctrl+O)</translation>
    </message>
    <message>
        <source>Save NFO</source>
        <translation>Зберегти NFO</translation>
    </message>
    <message>
        <source>Save the names to the NFO file (Ctrl+S)</source>
        <translation>Зберегти назви у файл NFO (Ctrl+S)</translation>
    </message>
    <message>
        <source>Save NFO As...</source>
        <translation>Зберегти NFO як...</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Про програму...</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Повторити</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Вирізати</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копіювати</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вставити</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Вилучити</translation>
    </message>
    <message>
        <source>Find...</source>
        <translation>Знайти...</translation>
    </message>
    <message>
        <source>Replace...</source>
        <translation>Замінити...</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Знайти далі</translation>
    </message>
    <message>
        <source>Find Previous</source>
        <translation>Знайти попереднє</translation>
    </message>
    <message>
        <source>NFO file path:</source>
        <translation>Шлях до файлу NFO:</translation>
    </message>
    <message>
        <source>Climate:</source>
        <translation>Клімат:</translation>
    </message>
    <message>
        <source>File ID:</source>
        <translation>ID файлу:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Опис:</translation>
    </message>
    <message>
        <source>Copyright:</source>
        <translation>Авторські права:</translation>
    </message>
    <message>
        <source>Clear grids</source>
        <translation>Очистити таблиці</translation>
    </message>
    <message>
        <source>GRF Encoding</source>
        <translation>Кодування GRF</translation>
    </message>
    <message>
        <source>GRFCodec file path:</source>
        <translation>Шлях до GRFCodec:</translation>
    </message>
    <message>
        <source>Choose the GRFCodec program</source>
        <translation>Вибрати програму GRFCodec</translation>
    </message>
    <message>
        <source>Make GRF...</source>
        <translation>Створити GRF...</translation>
    </message>
    <message>
        <source>Check in game</source>
        <translation>Перевірити в грі</translation>
    </message>
    <message>
        <source>Check in game in every climate</source>
        <translation>Перевірити в грі в усіх кліматах</translation>
    </message>
    <message>
        <source>TTD NFO (*.nfo)</source>
        <translation>TTD NFO (*.nfo)</translation>
    </message>
    <message>
        <source>Save NFO As</source>
        <translation>Зберегти NFO як</translation>
    </message>
    <message>
        <source>GRFCodec (%1)</source>
        <translation>GRFCodec (%1)</translation>
    </message>
    <message>
        <source>Choose the game&apos;s program</source>
        <translation>Вибір виконуваного файлу гри</translation>
    </message>
    <message>
        <source>The language whose names the grids show and edit</source>
        <translation>Мова, назви якою показуються й редагуються в таблицях</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Мова</translation>
    </message>
    <message>
        <source>Create or select an NFO file</source>
        <translation>Створення або вибір файлу NFO</translation>
    </message>
    <message>
        <source>Try in game</source>
        <translation>Спробувати в грі</translation>
    </message>
    <message>
        <source>The GRF ID, four characters: the game tells add-ons apart by it, and two add-ons with the same GRF ID cannot be used together.</source>
        <translation>GRF ID, чотири символи: за ним гра розрізняє доповнення, і два доповнення з однаковим GRF ID не можна використовувати разом.</translation>
    </message>
    <message>
        <source>The add-on&apos;s name in the game&apos;s list of NewGRFs.</source>
        <translation>Назва доповнення у списку NewGRF гри.</translation>
    </message>
    <message>
        <source>Shown as the add-on&apos;s description when it is chosen in the game&apos;s list of NewGRFs.</source>
        <translation>Показується як опис доповнення, коли його вибрано у списку NewGRF гри.</translation>
    </message>
    <message>
        <source>TTD add-on (*.grf)</source>
        <translation>Доповнення TTD (*.grf)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Усі файли (*)</translation>
    </message>
</context>
<context>
    <name>game</name>
    <message>
        <source>Unicode text, %1 byte</source>
        <translation>Текст Unicode, %1 байт</translation>
    </message>
    <message>
        <source>Unicode text, %1 bytes</source>
        <translation>Текст Unicode, байтів: %1</translation>
    </message>
    <message>
        <source>8-bit text, %1 byte</source>
        <translation>8-бітний текст, %1 байт</translation>
    </message>
    <message>
        <source>8-bit text, %1 bytes</source>
        <translation>8-бітний текст, байтів: %1</translation>
    </message>
    <message>
        <source>the game shows an empty name here</source>
        <translation>гра покаже тут порожню назву</translation>
    </message>
    <message>
        <source>the game will show a broken text here</source>
        <translation>гра покаже тут пошкоджений текст</translation>
    </message>
    <message>
        <source>a control character, which the game does not draw</source>
        <translation>керівний символ, який гра не відображає</translation>
    </message>
    <message>
        <source>in the range where the game keeps its own control codes (colours and text substitutions)</source>
        <translation>у діапазоні, де гра зберігає власні керівні коди (кольори й підстановки тексту)</translation>
    </message>
    <message>
        <source>a control code in the game (colours and text substitutions)</source>
        <translation>керівний код гри (кольори й підстановки тексту)</translation>
    </message>
    <message>
        <source>shown by the game as the euro sign</source>
        <translation>гра показує його як знак євро</translation>
    </message>
    <message>
        <source>shown by the game as Y with diaeresis</source>
        <translation>гра показує його як Y з діерезисом</translation>
    </message>
    <message>
        <source>drawn by the game as a symbol (an arrow, tick, cross or vehicle sign)</source>
        <translation>гра малює його як значок (стрілку, галочку, хрестик або знак транспорту)</translation>
    </message>
    <message>
        <source>The language file ends in the middle of its strings.</source>
        <translation>Мовний файл обривається посеред своїх рядків.</translation>
    </message>
    <message>
        <source>It is not one of the game&apos;s language files.</source>
        <translation>Це не мовний файл гри.</translation>
    </message>
</context>
<context>
    <name>grfbuild</name>
    <message>
        <source>OpenTTD was not found. Install the game and a base graphics set, or choose the game&apos;s program file.</source>
        <translation>OpenTTD не знайдено. Установіть гру й набір базової графіки або виберіть виконуваний файл гри.</translation>
    </message>
    <message>
        <source>openttd.exe was looked for in %1, and on PATH.</source>
        <translation>openttd.exe шукали в %1 і в PATH.</translation>
    </message>
    <message>
        <source>OpenTTD was not found. Install the game and a base graphics set, for example with &quot;sudo apt-get install openttd openttd-opengfx&quot;, or choose the game&apos;s program file.</source>
        <translation>OpenTTD не знайдено. Установіть гру й набір базової графіки, наприклад командою «sudo apt-get install openttd openttd-opengfx», або виберіть виконуваний файл гри.</translation>
    </message>
    <message>
        <source>The game program &quot;%1&quot; was not found or cannot be run.</source>
        <translation>Програму гри «%1» не знайдено або її не можна запустити.</translation>
    </message>
    <message>
        <source>The game &quot;%1&quot; is a %2 package, which runs in a sandbox with folders of its own; it cannot be started without the game&apos;s own settings, saves and add-ons. Install OpenTTD from the system&apos;s packages (openttd) or choose another program file.</source>
        <translation>Гра «%1» — це пакунок %2, що працює в пісочниці з власними теками; її не можна запустити без власних налаштувань, збережень і доповнень гри. Установіть OpenTTD із пакунків системи (openttd) або виберіть інший виконуваний файл.</translation>
    </message>
    <message>
        <source>Cannot create a temporary folder for the game: %1</source>
        <translation>Не вдається створити тимчасову теку для гри: %1</translation>
    </message>
    <message>
        <source>Cannot write the game&apos;s files into &quot;%1&quot;.</source>
        <translation>Не вдається записати файли гри в «%1».</translation>
    </message>
    <message>
        <source>The game &quot;%1&quot; could not be started: %2</source>
        <translation>Не вдалося запустити гру «%1»: %2</translation>
    </message>
    <message>
        <source>The game wrote more than %1 MB while checking in %2, far more than a check needs; it was stopped.</source>
        <translation>Гра вивела понад %1 МБ під час перевірки (%2) — значно більше, ніж потрібно для перевірки; її зупинено.</translation>
    </message>
    <message>
        <source>The game stopped unexpectedly while checking in %1.</source>
        <translation>Гра неочікувано припинила роботу під час перевірки (%1).</translation>
    </message>
    <message>
        <source>The game did not finish within 1 second.</source>
        <translation>Гра не завершилася за 1 секунду.</translation>
    </message>
    <message>
        <source>The game did not finish within %1 seconds.</source>
        <translation>Гра не завершилася за %1 с.</translation>
    </message>
    <message>
        <source>GRFCodec cannot be started on &quot;%1&quot;: the console (cmd.exe) would take the part between two &quot;%&quot; for a variable&apos;s name. Rename the file or folder without &quot;%&quot;, or leave the GRFCodec path empty to use the built-in encoder</source>
        <translation>GRFCodec не можна запустити для «%1»: консоль (cmd.exe) сприйме частину між двома «%» як назву змінної. Перейменуйте файл або теку без «%» або залиште шлях до GRFCodec порожнім, щоб використати вбудований кодувальник</translation>
    </message>
    <message>
        <source>&quot;**&quot; includes a binary file, which the built-in encoder cannot encode; set the GRFCodec path to encode this file</source>
        <translation>«**» включає двійковий файл, який вбудований кодувальник не вміє кодувати; укажіть шлях до GRFCodec, щоб закодувати цей файл</translation>
    </message>
    <message>
        <source>sprite number %1 where %2 was expected; it is encoded as sprite %2</source>
        <translation>номер спрайта %1 там, де очікувався %2; його закодовано як спрайт %2</translation>
    </message>
    <message>
        <source>%1 is a real sprite (a picture from a file), which the built-in encoder cannot encode; set the GRFCodec path to encode this file</source>
        <translation>%1 — реальний спрайт (зображення з файлу), який вбудований кодувальник не вміє кодувати; укажіть шлях до GRFCodec, щоб закодувати цей файл</translation>
    </message>
    <message>
        <source>sprite %1 says %2 bytes but has %3; the %3 bytes are encoded</source>
        <translation>у спрайті %1 указано розмір %2, а байтів у ньому %3; закодовано наявні байти (%3)</translation>
    </message>
    <message>
        <source>Line %1: %2.</source>
        <translation>Рядок %1: %2.</translation>
    </message>
    <message>
        <source>Cannot encode &quot;%1&quot;. %2</source>
        <translation>Не вдається закодувати «%1». %2</translation>
    </message>
    <message>
        <source>It is the NFO file being encoded</source>
        <translation>Це файл NFO, який кодується</translation>
    </message>
    <message>
        <source>The console (cmd.exe) could not be started to run GRFCodec in</source>
        <translation>Не вдалося запустити консоль (cmd.exe) для запуску GRFCodec</translation>
    </message>
    <message>
        <source>No terminal program found to run GRFCodec in (looked for %1).</source>
        <translation>Не знайдено програми термінала для запуску GRFCodec (шукали: %1).</translation>
    </message>
    <message>
        <source>GRFCodec has finished. Press Enter to close this window.</source>
        <translation>GRFCodec завершив роботу. Натисніть Enter, щоб закрити це вікно.</translation>
    </message>
    <message>
        <source>No terminal program could be started to run GRFCodec in (tried %1).</source>
        <translation>Не вдалося запустити жодної програми термінала для GRFCodec (пробували: %1).</translation>
    </message>
    <message>
        <source>Cannot create folder &quot;%1&quot;. %2</source>
        <translation>Не вдається створити теку «%1». %2</translation>
    </message>
    <message>
        <source>Cannot create a folder for the game: %1</source>
        <translation>Не вдається створити теку для гри: %1</translation>
    </message>
    <message>
        <source>The game stopped with exit code %1.</source>
        <translation>Гра зупинилася з кодом виходу %1.</translation>
    </message>
    <message>
        <source>The game stopped with exit code %1: %2</source>
        <translation>Гра зупинилася з кодом виходу %1: %2</translation>
    </message>
    <message>
        <source>Install a base graphics set such as openttd-opengfx.</source>
        <translation>Установіть набір базової графіки, наприклад openttd-opengfx.</translation>
    </message>
    <message>
        <source>The game did not run the check script; it needs OpenTTD 13 or later.</source>
        <translation>Гра не запустила скрипт перевірки; потрібна OpenTTD 13 або новіша.</translation>
    </message>
    <message>
        <source>The game ended before the check script had listed every vehicle.</source>
        <translation>Гра завершилася раніше, ніж скрипт перевірки перелічив увесь транспорт.</translation>
    </message>
    <message>
        <source>not offered in %1</source>
        <translation>недоступно (%1)</translation>
    </message>
    <message>
        <source>offered</source>
        <translation>доступно</translation>
    </message>
    <message>
        <source>shows something else</source>
        <translation>показується інакше</translation>
    </message>
    <message>
        <source>shows as typed; needs a font set in the game</source>
        <translation>показується як набрано; потрібен шрифт, заданий у грі</translation>
    </message>
    <message>
        <source>shows as typed</source>
        <translation>показується як набрано</translation>
    </message>
    <message>
        <source>Language 0x%1</source>
        <translation>Мова 0x%1</translation>
    </message>
    <message>
        <source>%1, in %2</source>
        <translation>%1, мова: %2</translation>
    </message>
    <message>
        <source>the add-on &quot;%1&quot; is active</source>
        <translation>доповнення «%1» активне</translation>
    </message>
    <message>
        <source>the add-on &quot;%1&quot; is disabled in this climate</source>
        <translation>доповнення «%1» вимкнено в цьому кліматі</translation>
    </message>
    <message>
        <source>the game did not load the add-on</source>
        <translation>гра не завантажила доповнення</translation>
    </message>
    <message>
        <source>the game offers 1 vehicle</source>
        <translation>гра пропонує 1 транспортний засіб</translation>
    </message>
    <message>
        <source>the game offers %1 vehicles</source>
        <translation>транспортних засобів у грі: %1</translation>
    </message>
    <message>
        <source>%1 of %2 typed names show as typed</source>
        <translation>показуються так, як набрано: %1 з %2 назв</translation>
    </message>
    <message>
        <source>1 name is for a vehicle not offered in %1</source>
        <translation>1 назва — для транспорту, якого немає в цьому кліматі (%1)</translation>
    </message>
    <message>
        <source>%1 names are for vehicles not offered in %2</source>
        <translation>назв для транспорту, якого немає в цьому кліматі (%2): %1</translation>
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
        <translation>Повідомлення гри: %1</translation>
    </message>
    <message>
        <source>%1: the add-on &quot;%2&quot; is disabled in this climate, as made: it is for %3 only.</source>
        <translation>%1: доповнення «%2» вимкнено в цьому кліматі, як і задумано: воно призначене лише для одного клімату — %3.</translation>
    </message>
    <message>
        <source>The GRF file is damaged: at offset %1 expected %2, found %3</source>
        <translation>Файл GRF пошкоджено: за зміщенням %1 очікується %2, а знайдено: %3</translation>
    </message>
    <message>
        <source>The GRF file is cut short: at offset %1 expected %2, but the file ends at offset %3</source>
        <translation>Файл GRF обрізано: за зміщенням %1 очікується %2, але файл закінчується на зміщенні %3</translation>
    </message>
    <message>
        <source>1 byte</source>
        <translation>1 байт</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 Б</translation>
    </message>
    <message>
        <source>the real sprite&apos;s %1 of data</source>
        <translation>вміст реального спрайта (%1)</translation>
    </message>
    <message>
        <source>the next code of the real sprite at offset %1, which decodes to %2</source>
        <translation>наступний код реального спрайта за зміщенням %1 (після декодування — %2)</translation>
    </message>
    <message>
        <source>a run of at most %1 in the real sprite at offset %2</source>
        <translation>серія довжиною не більше %1 у реальному спрайті за зміщенням %2</translation>
    </message>
    <message>
        <source>one of %1</source>
        <translation>розмір %1</translation>
    </message>
    <message>
        <source>a run of %1 in the real sprite at offset %2</source>
        <translation>серія довжиною %1 у реальному спрайті за зміщенням %2</translation>
    </message>
    <message>
        <source>the distance of a copy in the real sprite at offset %1</source>
        <translation>відступ копії в реальному спрайті за зміщенням %1</translation>
    </message>
    <message>
        <source>a copy of at most %1 from at most %2 back in the real sprite at offset %3</source>
        <translation>копія довжиною не більше %1 з відступом назад не більше %2 у реальному спрайті за зміщенням %3</translation>
    </message>
    <message>
        <source>one of %1 from %2 back</source>
        <translation>копія довжиною %1 з відступом назад %2</translation>
    </message>
    <message>
        <source>a sprite&apos;s size (2 bytes), or 00 00 after the last</source>
        <translation>розмір спрайта (2 байти) або 00 00 після останнього</translation>
    </message>
    <message>
        <source>the type of the sprite at offset %1</source>
        <translation>тип спрайта за зміщенням %1</translation>
    </message>
    <message>
        <source>a pseudo-sprite of %1</source>
        <translation>псевдоспрайт розміром %1</translation>
    </message>
    <message>
        <source>the rest of a real sprite&apos;s head (7 bytes)</source>
        <translation>решта заголовка реального спрайта (7 байтів)</translation>
    </message>
    <message>
        <source>a real sprite of at least 8 bytes</source>
        <translation>реальний спрайт розміром щонайменше 8 байтів</translation>
    </message>
    <message>
        <source>a size of %1</source>
        <translation>розмір %1</translation>
    </message>
    <message>
        <source>the sprite section&apos;s offset (4 bytes)</source>
        <translation>зміщення розділу спрайтів (4 байти)</translation>
    </message>
    <message>
        <source>the offset of a sprite section within the file, which ends at offset %1</source>
        <translation>зміщення розділу спрайтів у межах файлу, який закінчується на зміщенні %1</translation>
    </message>
    <message>
        <source>one that points to offset %1</source>
        <translation>зміщення, що вказує на %1</translation>
    </message>
    <message>
        <source>the compression byte 00</source>
        <translation>байт стиснення 00</translation>
    </message>
    <message>
        <source>a sprite&apos;s size (4 bytes), or 00 00 00 00 after the last</source>
        <translation>розмір спрайта (4 байти) або 00 00 00 00 після останнього</translation>
    </message>
    <message>
        <source>a sprite reference of 4 bytes</source>
        <translation>посилання на спрайт розміром 4 байти</translation>
    </message>
    <message>
        <source>the sprite section ID of a real sprite (4 bytes)</source>
        <translation>ID розділу спрайтів реального спрайта (4 байти)</translation>
    </message>
    <message>
        <source>a pseudo-sprite (FF) or a reference to a real sprite (FD)</source>
        <translation>псевдоспрайт (FF) або посилання на реальний спрайт (FD)</translation>
    </message>
    <message>
        <source>a sprite section ID (4 bytes), or 00 00 00 00 after the last</source>
        <translation>ID розділу спрайтів (4 байти) або 00 00 00 00 після останнього</translation>
    </message>
    <message>
        <source>the size of a sprite section entry (4 bytes)</source>
        <translation>розмір запису розділу спрайтів (4 байти)</translation>
    </message>
    <message>
        <source>a sprite section entry of %1</source>
        <translation>запис розділу спрайтів розміром %1</translation>
    </message>
    <message>
        <source>sprite 0 (04 00 00 00 FF and the sprite count)</source>
        <translation>спрайт 0 (04 00 00 00 FF і кількість спрайтів)</translation>
    </message>
    <message>
        <source>another sprite</source>
        <translation>інший спрайт</translation>
    </message>
    <message>
        <source>the end of the sprites</source>
        <translation>кінець спрайтів</translation>
    </message>
    <message>
        <source>This is not a GRF file: at offset 0 expected sprite 0 (04 00 FF and the sprite count) or the signature of GRF container version 2 (00 00 47 52 46 82 0D 0A 1A 0A)</source>
        <translation>Це не файл GRF: за зміщенням 0 очікується спрайт 0 (04 00 FF і кількість спрайтів) або сигнатура GRF версії контейнера 2 (00 00 47 52 46 82 0D 0A 1A 0A)</translation>
    </message>
</context>
<context>
    <name>nfo</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>«%1» не є допустимим цілим числом</translation>
    </message>
    <message>
        <source>Version/Copyright line not found</source>
        <translation>Рядок Version/Copyright не знайдено</translation>
    </message>
    <message>
        <source>Line %1: %2.</source>
        <translation>Рядок %1: %2.</translation>
    </message>
    <message>
        <source>the line has more than %1 characters, more than any sprite needs: a sprite holds at most %2 bytes</source>
        <translation>у рядку понад %1 символів — більше, ніж потрібно будь-якому спрайту: спрайт уміщує не більше %2 байтів</translation>
    </message>
    <message>
        <source>the file is empty; GRFCodec needs a first line beginning with &quot;// &quot;</source>
        <translation>файл порожній; GRFCodec потрібен перший рядок, що починається з «// »</translation>
    </message>
    <message>
        <source>GRFCodec needs a first line beginning with &quot;// &quot;; found %1</source>
        <translation>GRFCodec потрібен перший рядок, що починається з «// »; знайдено: %1</translation>
    </message>
    <message>
        <source>after %1 GRFCodec skips this line as the format line; found %2</source>
        <translation>після %1 GRFCodec пропускає цей рядок як рядок формату; знайдено: %2</translation>
    </message>
    <message>
        <source>after %1 GRFCodec reads no sprite until a line beginning with &quot;// Format: &quot;, and there is none</source>
        <translation>після %1 GRFCodec не читає жодного спрайта до рядка, що починається з «// Format: », а такого немає</translation>
    </message>
    <message>
        <source>after %1 GRFCodec skips every line up to the one beginning with &quot;// Format: &quot;, this one too; found %2</source>
        <translation>після %1 GRFCodec пропускає всі рядки аж до того, що починається з «// Format: », зокрема й цей; знайдено: %2</translation>
    </message>
    <message>
        <source>sprite number %1 is larger than GRFCodec reads</source>
        <translation>номер спрайта %1 більший, ніж читає GRFCodec</translation>
    </message>
    <message>
        <source>%1 adds a form to a real sprite, and no real sprite comes before it</source>
        <translation>%1 додає форму до реального спрайта, але перед ним немає реального спрайта</translation>
    </message>
    <message>
        <source>a byte count was expected after &quot;*&quot;; found %1</source>
        <translation>після «*» очікувалася кількість байтів; знайдено: %1</translation>
    </message>
    <message>
        <source>byte count %1 is larger than GRFCodec reads</source>
        <translation>кількість байтів %1 більша, ніж читає GRFCodec</translation>
    </message>
    <message>
        <source>GRFCodec reads quoted text on a line that continues a sprite only in files of Info version 5 or later; found %1</source>
        <translation>текст у лапках у рядку, що продовжує спрайт, GRFCodec читає лише у файлах Info version 5 і новіших; знайдено: %1</translation>
    </message>
    <message>
        <source>found %1 where a sprite line &quot;N * SIZE XX XX ...&quot; or a comment was expected; hex pairs continue a sprite only after its first byte</source>
        <translation>знайдено %1 там, де очікувався рядок спрайта «N * SIZE XX XX ...» або коментар; шістнадцяткові пари продовжують спрайт лише після його першого байта</translation>
    </message>
    <message>
        <source>found %1 where a sprite line &quot;N * SIZE XX XX ...&quot; or a comment was expected</source>
        <translation>знайдено %1 там, де очікувався рядок спрайта «N * SIZE XX XX ...» або коментар</translation>
    </message>
    <message>
        <source>%1 is not a hex pair; each byte is two of the digits 0-9 and A-F, with a space or tab between bytes</source>
        <translation>%1 — не шістнадцяткова пара; кожен байт — це дві цифри з 0-9 і A-F, байти розділяються пробілом або табуляцією</translation>
    </message>
    <message>
        <source>sprite %1 has more than %2 bytes, the most a sprite holds in a GRF of container version 1</source>
        <translation>у спрайті %1 понад %2 байтів — більше, ніж уміщує спрайт у GRF версії контейнера 1</translation>
    </message>
    <message>
        <source>the quoted text %1 has no closing quote on its line</source>
        <translation>текст у лапках %1 не має закривальної лапки в цьому рядку</translation>
    </message>
    <message>
        <source>the escape %1 in quoted text is not one GRFCodec reads; \U takes up to four hex digits</source>
        <translation>екранування %1 у тексті в лапках GRFCodec не читає; \U приймає до чотирьох шістнадцяткових цифр</translation>
    </message>
    <message>
        <source>the escape %1 in quoted text is not one GRFCodec reads; it reads \n, \&quot;, \\, \XX and \UXXXX</source>
        <translation>екранування %1 у тексті в лапках GRFCodec не читає; він читає \n, \&quot;, \\, \XX і \UXXXX</translation>
    </message>
    <message>
        <source>the escape %1 is read by GRFCodec only in files of Info version 7 or later</source>
        <translation>екранування %1 GRFCodec читає лише у файлах Info version 7 і новіших</translation>
    </message>
    <message>
        <source>the escape %1 is not one GRFCodec reads; \b, \w and \d take a decimal number, &quot;x&quot; and a hexadecimal one, or (\w and \d) a date</source>
        <translation>екранування %1 GRFCodec не читає; \b, \w і \d приймають десяткове число, «x» і шістнадцяткове або (\w і \d) дату</translation>
    </message>
    <message>
        <source>the escape %1 holds a value larger than %2</source>
        <translation>екранування %1 містить значення, більше за %2</translation>
    </message>
    <message>
        <source>the escape %1 is not one GRFCodec knows</source>
        <translation>екранування %1 GRFCodec не знає</translation>
    </message>
    <message>
        <source>sprite %1 has no bytes</source>
        <translation>у спрайті %1 немає байтів</translation>
    </message>
</context>
<context>
    <name>settings</name>
    <message>
        <source>Unable to write to %1 (%2).</source>
        <translation>Не вдається записати в %1 (%2).</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Не вдається записати в %1</translation>
    </message>
</context>
<context>
    <name>storage</name>
    <message>
        <source>Stream write error (%1).</source>
        <translation>Помилка запису в потік (%1).</translation>
    </message>
    <message>
        <source>Stream write error (%1). The file could not be put back as it was; its previous content is kept in &quot;%2&quot;.</source>
        <translation>Помилка запису в потік (%1). Файл не вдалося повернути до попереднього стану; його попередній вміст зберігається в «%2».</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Не вдається створити файл «%1». %2</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Не вдається відкрити файл «%1». %2</translation>
    </message>
    <message>
        <source>It is a named pipe, not a regular file</source>
        <translation>Це іменований канал, а не звичайний файл</translation>
    </message>
    <message>
        <source>It is a character device, not a regular file</source>
        <translation>Це символьний пристрій, а не звичайний файл</translation>
    </message>
    <message>
        <source>It is a block device, not a regular file</source>
        <translation>Це блоковий пристрій, а не звичайний файл</translation>
    </message>
    <message>
        <source>It is a socket, not a regular file</source>
        <translation>Це сокет, а не звичайний файл</translation>
    </message>
    <message>
        <source>It holds %1 bytes, too many to load into memory</source>
        <translation>Його розмір у байтах (%1) завеликий, щоб завантажити його в пам’ять</translation>
    </message>
    <message>
        <source>It is a device, not a regular file</source>
        <translation>Це пристрій, а не звичайний файл</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; is reserved by Windows for a device</source>
        <translation>Назву «%1» у Windows зарезервовано для пристрою</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; ends in a dot, which Windows does not keep in a file name</source>
        <translation>Назва «%1» закінчується крапкою, якої Windows не зберігає в назві файлу</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; ends in a space, which Windows does not keep in a file name</source>
        <translation>Назва «%1» закінчується пробілом, якого Windows не зберігає в назві файлу</translation>
    </message>
    <message>
        <source>It is a folder, not a regular file</source>
        <translation>Це тека, а не звичайний файл</translation>
    </message>
    <message>
        <source>It is not a regular file</source>
        <translation>Це не звичайний файл</translation>
    </message>
</context>
</TS>
