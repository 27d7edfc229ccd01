<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>cannot start the window program &quot;%1&quot;: %2</source>
        <translation>не удаётся запустить оконную программу «%1»: %2</translation>
    </message>
    <message>
        <source>cannot start the program &quot;%1&quot;: %2</source>
        <translation>не удаётся запустить программу «%1»: %2</translation>
    </message>
    <message>
        <source>--interface-language needs a language code, such as de or pt_BR</source>
        <translation>для --interface-language нужен код языка, например de или pt_BR</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>неизвестный параметр «%1»</translation>
    </message>
    <message>
        <source>--make-grf needs the NFO file to encode</source>
        <translation>для --make-grf нужен кодируемый файл NFO</translation>
    </message>
    <message>
        <source>--make-grf takes an NFO file and a GRF file, no more</source>
        <translation>--make-grf принимает файл NFO и файл GRF, не более</translation>
    </message>
    <message>
        <source>only one NFO file can be opened</source>
        <translation>можно открыть только один файл NFO</translation>
    </message>
    <message>
        <source>%1:%2: warning: %3</source>
        <extracomment>As compilers say it, so that editors find the line: FILE:LINE: warning: TEXT</extracomment>
        <translation>%1:%2: предупреждение: %3</translation>
    </message>
    <message>
        <source>%1: warning: %2 more warnings not shown</source>
        <translation>%1: предупреждение: ещё не показано предупреждений: %2</translation>
    </message>
    <message>
        <source>%1:%2: error: %3</source>
        <extracomment>As compilers say it, so that editors find the line: FILE:LINE: error: TEXT</extracomment>
        <translation>%1:%2: ошибка: %3</translation>
    </message>
    <message>
        <source>Try &apos;quorvane --help&apos; for more information.</source>
        <translation>Дополнительную информацию можно получить по команде «quorvane --help».</translation>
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
        <translation>Использование:
  quorvane [ФАЙЛ.nfo|ФАЙЛ.grf]
  quorvane --make-grf ИМЯ.nfo [ВЫХОД.grf]
  quorvane --check-in-game ИМЯ.nfo|ИМЯ.grf [КЛИМАТ] [--language ЯЗЫК]
  quorvane --play ИМЯ.nfo [КЛИМАТ] [--language ЯЗЫК]

Редактирует новые названия исходных транспортных средств TTD и сохраняет их
в файл NFO — текстовую форму дополнения GRF.

  ФАЙЛ.nfo             открыть этот файл NFO в окне
  ФАЙЛ.grf             открыть GRF этого дополнения в окне, чтобы сохранить его
                       как NFO
  --make-grf ИМЯ.nfo [ВЫХОД.grf]
                       закодировать ИМЯ.nfo в ВЫХОД.grf (если он не указан —
                       в ИМЯ.grf рядом с ним) встроенным кодировщиком, без окна;
                       предупреждения выводятся в стандартный поток ошибок
  --check-in-game ИМЯ.nfo|ИМЯ.grf [КЛИМАТ]
                       запустить установленную игру с дополнением и вывести,
                       что она показывает для каждого транспортного средства;
                       КЛИМАТ — temperate, arctic, tropical, toyland или all;
                       --language russian запускает игру на этом языке
                       и сравнивает то, что видят её игроки, --language all —
                       на каждом языке, на котором в файле есть названия
  --play ИМЯ.nfo [КЛИМАТ] [--language ЯЗЫК]
                       запустить установленную игру в окне: новая игра
                       в климате КЛИМАТ (если он не указан — в климате файла)
                       с включённым дополнением, в отдельной папке игры,
                       на языке ЯЗЫК (имя его языкового файла, например
                       russian); завершается, как только игра запущена (0),
                       или с кодом 1, если её не удалось запустить
  --interface-language КОД
                       собственные тексты программы на этом языке (например,
                       de или pt_BR) вместо языка системы
  -h, --help           показать эту справку и выйти
  --version            показать версию и выйти

Код возврата --make-grf: 0, если файл GRF записан, 1, если нет,
2 при неверной командной строке.
</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Vehicle Name Editor</source>
        <extracomment>The desktop entry&apos;s GenericName: what kind of program Quorvane is, in a few words.</extracomment>
        <translation>Редактор названий транспорта</translation>
    </message>
    <message>
        <source>Give TTD&apos;s original vehicles new names and write them as an NFO add-on for GRFCodec</source>
        <extracomment>The desktop entry&apos;s Comment, shown as the program&apos;s tooltip in menus.</extracomment>
        <translation>Новые названия для исходного транспорта TTD, записанные в дополнение NFO для GRFCodec</translation>
    </message>
</context>
<context>
    <name>EditHistory</name>
    <message>
        <source>Change climate</source>
        <translation>Изменение климата</translation>
    </message>
</context>
<context>
    <name>ErrorBox</name>
    <message>
        <source>An unexpected error occurred</source>
        <translation>Произошла непредвиденная ошибка</translation>
    </message>
    <message>
        <source>There is not enough memory to complete this operation</source>
        <translation>Недостаточно памяти для завершения операции</translation>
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
        <translation>%1 и %2</translation>
    </message>
    <message>
        <source>All climates</source>
        <translation>Все климаты</translation>
    </message>
</context>
<context>
    <name>GridClipboard</name>
    <message>
        <source>Paste</source>
        <translation>Вставка</translation>
    </message>
    <message>
        <source>%1 of %2 lines does not fit</source>
        <translation>%1 из %2 строк не помещается</translation>
    </message>
    <message>
        <source>%1 of %2 lines do not fit</source>
        <translation>%1 из %2 строк не помещаются</translation>
    </message>
    <message>
        <source>Nothing was pasted: %1 below row %3; the last row is %4.</source>
        <translation>Ничего не вставлено: %1 ниже строки %3; последняя строка — %4.</translation>
    </message>
    <message>
        <source>Nothing was pasted: line %1, character %2: %3</source>
        <translation>Ничего не вставлено: строка %1, символ %2: %3</translation>
    </message>
    <message>
        <source>The first line, &quot;%1&quot;, was left out: it does not fit the lines below it, as a heading does not. The other lines were pasted.</source>
        <translation>Первая строка, «%1», пропущена: она не соответствует строкам под ней, как и заголовок. Остальные строки вставлены.</translation>
    </message>
</context>
<context>
    <name>LanguageNames</name>
    <message>
        <source>Language 0x%1</source>
        <translation>Язык 0x%1</translation>
    </message>
    <message>
        <source>All languages</source>
        <translation>Все языки</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>all languages</source>
        <translation>все языки</translation>
    </message>
</context>
<context>
    <name>NameCellDelegate</name>
    <message>
        <source>A name edited in its cell holds at most %L1 characters: no GRF can hold a longer one.</source>
        <translation>Название, редактируемое в ячейке, может содержать не более %L1 символов: более длинное не вместит ни один GRF.</translation>
    </message>
</context>
<context>
    <name>TextBinding</name>
    <message>
        <source>NUL (%1) cannot be stored in an NFO file.</source>
        <translation>NUL (%1) нельзя сохранить в файле NFO.</translation>
    </message>
    <message>
        <source>%1 is half of a character and cannot be stored in an NFO file.</source>
        <translation>%1 — это половина символа, её нельзя сохранить в файле NFO.</translation>
    </message>
    <message>
        <source>“%1” (%2) cannot be part of the file ID; only Latin-1 characters can.</source>
        <translation>«%1» (%2) не может входить в ID файла: допустимы только символы Latin-1.</translation>
    </message>
    <message>
        <source>“%1” (%2) cannot be stored in an NFO file.</source>
        <translation>«%1» (%2) нельзя сохранить в файле NFO.</translation>
    </message>
    <message>
        <source>Store as Unicode text</source>
        <translation>Хранить как текст Unicode</translation>
    </message>
    <message>
        <source>Store as 8-bit text</source>
        <translation>Хранить как 8-битный текст</translation>
    </message>
</context>
<context>
    <name>VehicleHints</name>
    <message>
        <source>This text is the Unicode marker (C3 9E) alone: %1.</source>
        <translation>Этот текст — только маркер Unicode (C3 9E): %1.</translation>
    </message>
    <message>
        <source>Its bytes begin with the Unicode marker (C3 9E), but the rest is not valid UTF-8: %1.</source>
        <translation>Его байты начинаются с маркера Unicode (C3 9E), но остальное не является корректным UTF-8: %1.</translation>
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
        <translation>Недоступно (%1): игроки в этом климате не увидят название.</translation>
    </message>
    <message>
        <source>The game will not print every character here as typed:</source>
        <translation>Игра покажет здесь не все символы так, как они набраны:</translation>
    </message>
    <message>
        <source>The game&apos;s own sprite font has no letters beyond Latin-1: players see &quot;?&quot; for the others here (Cyrillic, for example) unless they set a TrueType font that has them in openttd.cfg (small_font, medium_font and large_font), or play a game version that ships such fonts (OpenTTD 14 and later, for Latin, Greek and Cyrillic).</source>
        <translation>Во встроенном спрайтовом шрифте игры нет букв за пределами Latin-1: вместо остальных букв (например, кириллицы) игроки видят здесь «?», если не зададут в openttd.cfg шрифт TrueType с этими буквами (small_font, medium_font и large_font) или не играют в версию игры, в которой такие шрифты есть (OpenTTD 14 и новее — для латиницы, греческого и кириллицы).</translation>
    </message>
    <message>
        <source>Some names have letters beyond Latin-1, which the game&apos;s own sprite font lacks: players see &quot;?&quot; for them unless they set a TrueType font that has them in openttd.cfg (small_font, medium_font and large_font), or play a game version that ships such fonts (OpenTTD 14 and later, for Latin, Greek and Cyrillic).</source>
        <translation>В некоторых названиях есть буквы за пределами Latin-1, которых нет во встроенном спрайтовом шрифте игры: вместо них игроки видят «?», если не зададут в openttd.cfg шрифт TrueType с этими буквами (small_font, medium_font и large_font) или не играют в версию игры, в которой такие шрифты есть (OpenTTD 14 и новее — для латиницы, греческого и кириллицы).</translation>
    </message>
</context>
<context>
    <name>app</name>
    <message>
        <source>The file &quot;%1&quot; is neither an .nfo nor a .grf file.</source>
        <translation>Файл «%1» не является ни файлом .nfo, ни файлом .grf.</translation>
    </message>
    <message>
        <source>Unknown climate &quot;%1&quot;; use temperate, arctic, tropical, toyland or all.</source>
        <translation>Неизвестный климат «%1»; используйте temperate, arctic, tropical, toyland или all.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not an .nfo file.</source>
        <translation>Файл «%1» не является файлом .nfo.</translation>
    </message>
    <message>
        <source>Unknown climate &quot;%1&quot;; use temperate, arctic, tropical or toyland.</source>
        <translation>Неизвестный климат «%1»; используйте temperate, arctic, tropical или toyland.</translation>
    </message>
    <message>
        <source>The game ended as soon as it started.</source>
        <translation>Игра завершилась сразу после запуска.</translation>
    </message>
    <message>
        <source>The game ended as soon as it started: %1</source>
        <translation>Игра завершилась сразу после запуска: %1</translation>
    </message>
    <message>
        <source>The game runs as process %1.</source>
        <translation>Игра запущена как процесс %1.</translation>
    </message>
    <message>
        <source>Its folder &quot;%1&quot; is removed when Quorvane next starts after the game has ended.</source>
        <translation>Её папка «%1» будет удалена при следующем запуске Quorvane после завершения игры.</translation>
    </message>
    <message>
        <source>Usage: quorvane --play NAME.nfo [temperate|arctic|tropical|toyland] [--language NAME|all]</source>
        <translation>Использование: quorvane --play ИМЯ.nfo [temperate|arctic|tropical|toyland] [--language ЯЗЫК|all]</translation>
    </message>
    <message>
        <source>Unknown language &quot;%1&quot;; use the name of one of the game&apos;s language files, such as russian, or all.</source>
        <translation>Неизвестный язык «%1»; укажите имя одного из языковых файлов игры, например russian, или all.</translation>
    </message>
    <message>
        <source>Usage: quorvane --check-in-game NAME.nfo|NAME.grf [temperate|arctic|tropical|toyland|all] [--language LANGUAGE|all]</source>
        <translation>Использование: quorvane --check-in-game ИМЯ.nfo|ИМЯ.grf [temperate|arctic|tropical|toyland|all] [--language ЯЗЫК|all]</translation>
    </message>
    <message>
        <source>Unknown language &quot;%1&quot;; use the name of one of the game&apos;s language files, such as russian or english_US, or all.</source>
        <translation>Неизвестный язык «%1»; укажите имя одного из языковых файлов игры, например russian или english_US, или all.</translation>
    </message>
    <message>
        <source>The names in %1 are not checked: the game has no such language.</source>
        <translation>Названия не проверяются (%1): в игре нет такого языка.</translation>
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
        <translation>Безымянный</translation>
    </message>
</context>
<context>
    <name>app::DocumentCommands</name>
    <message>
        <source>Save changes to %1?</source>
        <translation>Сохранить изменения в %1?</translation>
    </message>
    <message>
        <source>Save changes?</source>
        <translation>Сохранить изменения?</translation>
    </message>
    <message>
        <source>Save changes to %1 first?</source>
        <translation>Сначала сохранить изменения в %1?</translation>
    </message>
    <message>
        <source>Save changes first?</source>
        <translation>Сначала сохранить изменения?</translation>
    </message>
    <message>
        <source>Continue without saving</source>
        <translation>Продолжить без сохранения</translation>
    </message>
    <message>
        <source>%1
The folder does not exist.</source>
        <translation>%1
Папка не существует.</translation>
    </message>
    <message>
        <source>%1
This file does not exist.
Do you want to create it?</source>
        <translation>%1
Этот файл не существует.
Создать его?</translation>
    </message>
    <message>
        <source>No recent files</source>
        <translation>Нет недавних файлов</translation>
    </message>
    <message>
        <source>%1
This file no longer exists; it has been taken off the recent files.</source>
        <translation>%1
Этого файла больше нет; он удалён из списка недавних файлов.</translation>
    </message>
    <message>
        <source>A save of %1 started %2 did not finish. What the file held before it is kept in &quot;%3&quot;.
Put that back into the file instead of saving?</source>
        <translation>Сохранение %1, начатое %2, не завершилось. Прежнее содержимое файла хранится в «%3».
Вернуть его в файл вместо сохранения?</translation>
    </message>
    <message>
        <source>A save of %1 started %2 did not finish. What the file held before it is kept in &quot;%3&quot;.
Put that back into the file before opening it?</source>
        <translation>Сохранение %1, начатое %2, не завершилось. Прежнее содержимое файла хранится в «%3».
Вернуть его в файл перед открытием?</translation>
    </message>
    <message>
        <source>%1 was changed by another program. Reload it, or overwrite it?</source>
        <translation>Файл %1 изменён другой программой. Загрузить его заново или перезаписать?</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Загрузить заново</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Перезаписать</translation>
    </message>
    <message>
        <source>An NFO without their image files cannot hold the real sprites of %1 (%2 real sprites). Go on without them?</source>
        <translation>Файл NFO без их файлов изображений не может содержать реальные спрайты %1 (реальных спрайтов: %2). Продолжить без них?</translation>
    </message>
    <message>
        <source>Go on without them</source>
        <translation>Продолжить без них</translation>
    </message>
    <message>
        <source>%1 was not read completely: saving replaces %2 lines that Quorvane does not keep, the first of them line %3: &quot;%4&quot;. Save anyway?</source>
        <translation>Файл %1 прочитан не полностью: сохранение заменит строки, которые Quorvane не хранит (строк: %2), первая из них — строка %3: «%4». Всё равно сохранить?</translation>
    </message>
    <message>
        <source>%1 was not read completely: the NFO saved from it leaves out %2 of its lines that Quorvane does not keep. Save anyway?</source>
        <translation>Файл %1 прочитан не полностью: в сохранённом из него NFO не будет строк, которые Quorvane не хранит (строк: %2). Всё равно сохранить?</translation>
    </message>
    <message>
        <source>Saving %1:
%2
Save anyway?</source>
        <translation>Сохранение %1:
%2
Всё равно сохранить?</translation>
    </message>
    <message>
        <source>Line %1 counts the sprites after it, and a sprite is added or taken out among them: Quorvane cannot tell whether that count should change, and leaves it as it is.</source>
        <translation>Строка %1 отсчитывает следующие за ней спрайты, а среди них добавляется или удаляется спрайт: Quorvane не может определить, должно ли это число измениться, и оставляет его как есть.</translation>
    </message>
    <message>
        <source>The file has labels (action 10), so the count of a skip may be a label&apos;s number: Quorvane leaves the counts of its skips as they are.</source>
        <translation>В файле есть метки (action 10), поэтому число в пропуске может быть номером метки: Quorvane оставляет числа его пропусков как есть.</translation>
    </message>
    <message>
        <source>The skip in line %1 would have to cover %2 sprites, more than the 255 it can count: its count is left as it is.</source>
        <translation>Пропуск в строке %1 должен был бы охватить больше спрайтов (%2), чем 255, которые он может отсчитать: его число оставлено как есть.</translation>
    </message>
    <message>
        <source>The file&apos;s GRF version holds no names in language 0x%1: they are not saved.</source>
        <translation>Версия GRF этого файла не может содержать названия на языке 0x%1: они не сохраняются.</translation>
    </message>
    <message>
        <source>The climate condition in line %1 is in a form of the file&apos;s own: saving rewrites it as Quorvane writes it.</source>
        <translation>Условие климата в строке %1 записано в собственной форме файла: при сохранении оно будет переписано так, как его записывает Quorvane.</translation>
    </message>
    <message>
        <source>Names in a language that only GRF version %1 holds make the file one of version %1: every player sees the same names, but the file&apos;s other sprites may mean something else to the game in that version.</source>
        <translation>Названия на языке, который есть только в GRF версии %1, делают файл файлом версии %1: все игроки видят те же названия, но другие спрайты файла могут значить для игры в этой версии что-то иное.</translation>
    </message>
    <message>
        <source>An NFO without its image file cannot hold the real sprite of %1 (1 real sprite). Go on without it?</source>
        <translation>Файл NFO без его файла изображения не может содержать реальный спрайт %1 (1 реальный спрайт). Продолжить без него?</translation>
    </message>
    <message>
        <source>Go on without it</source>
        <translation>Продолжить без него</translation>
    </message>
</context>
<context>
    <name>app::EditHistory</name>
    <message>
        <source>Edit name</source>
        <translation>Правка названия</translation>
    </message>
    <message>
        <source>Typing</source>
        <translation>Ввод текста</translation>
    </message>
</context>
<context>
    <name>app::FindBar</name>
    <message>
        <source>Find:</source>
        <translation>Найти:</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Previous match (Shift+F3)</source>
        <translation>Предыдущее совпадение (Shift+F3)</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Далее</translation>
    </message>
    <message>
        <source>Next match (F3)</source>
        <translation>Следующее совпадение (F3)</translation>
    </message>
    <message>
        <source>Close (Esc)</source>
        <translation>Закрыть (Esc)</translation>
    </message>
    <message>
        <source>Replace with:</source>
        <translation>Заменить на:</translation>
    </message>
    <message>
        <source>in</source>
        <translation>в</translation>
    </message>
    <message>
        <source>All tabs</source>
        <translation>Все вкладки</translation>
    </message>
    <message>
        <source>Replace all</source>
        <translation>Заменить все</translation>
    </message>
    <message>
        <source>Every language</source>
        <translation>Все языки</translation>
    </message>
    <message>
        <source>Find and replace in the names of every language, not only in the one shown</source>
        <translation>Найти и заменить в названиях на всех языках, а не только на показанном</translation>
    </message>
</context>
<context>
    <name>app::FindCommands</name>
    <message>
        <source>No matches</source>
        <translation>Нет совпадений</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 из %2</translation>
    </message>
    <message>
        <source>1 match</source>
        <translation>1 совпадение</translation>
    </message>
    <message>
        <source>%1 matches</source>
        <translation>Совпадений: %1</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Замена</translation>
    </message>
    <message>
        <source>No name changed</source>
        <translation>Ни одно название не изменено</translation>
    </message>
    <message>
        <source>1 name changed</source>
        <translation>Изменено 1 название</translation>
    </message>
    <message>
        <source>%1 names changed</source>
        <translation>Изменено названий: %1</translation>
    </message>
</context>
<context>
    <name>app::GameCheckDialog</name>
    <message>
        <source>Check in game</source>
        <translation>Проверка в игре</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Running the game in %1 (%2 of %3)...</source>
        <translation>Запуск игры: %1 (%2 из %3)...</translation>
    </message>
    <message>
        <source>The check was cancelled.</source>
        <translation>Проверка отменена.</translation>
    </message>
    <message>
        <source>The check could not be finished.</source>
        <translation>Не удалось завершить проверку.</translation>
    </message>
    <message>
        <source>The game shows the names as typed.</source>
        <translation>Игра показывает названия так, как они набраны.</translation>
    </message>
    <message>
        <source>The game does not show every name as typed.</source>
        <translation>Игра показывает не все названия так, как они набраны.</translation>
    </message>
</context>
<context>
    <name>app::GameCheckModel</name>
    <message>
        <source>The game shows something else than was typed</source>
        <translation>Игра показывает не то, что было набрано</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>да</translation>
    </message>
    <message>
        <source>no</source>
        <translation>нет</translation>
    </message>
    <message>
        <source>Climate</source>
        <translation>Климат</translation>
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
        <translation>Набранное название</translation>
    </message>
    <message>
        <source>Name in the game</source>
        <translation>Название в игре</translation>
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
        <translation>Игра завершилась сразу после запуска.</translation>
    </message>
    <message>
        <source>The game ended as soon as it started: %1</source>
        <translation>Игра завершилась сразу после запуска: %1</translation>
    </message>
</context>
<context>
    <name>app::GrfCommands</name>
    <message>
        <source>There is no NFO file to encode yet: create or select one, then save the names</source>
        <translation>Файла NFO для кодирования ещё нет: создайте или выберите его, затем сохраните названия</translation>
    </message>
    <message>
        <source>There is no NFO file to check yet: create or select one, then save the names</source>
        <translation>Файла NFO для проверки ещё нет: создайте или выберите его, затем сохраните названия</translation>
    </message>
    <message>
        <source>Choose the game&apos;s program file now?</source>
        <translation>Выбрать исполняемый файл игры сейчас?</translation>
    </message>
    <message>
        <source>There is no NFO file to try yet: create or select one, then save the names</source>
        <translation>Файла NFO для запуска в игре ещё нет: создайте или выберите его, затем сохраните названия</translation>
    </message>
    <message>
        <source>%1 holds %2 real sprites, which the NFO does not hold: making the GRF replaces it without them. Replace it?</source>
        <translation>В %1 есть реальные спрайты (%2), которых нет в NFO: создание GRF заменит его без них. Заменить его?</translation>
    </message>
    <message>
        <source>Replace it</source>
        <translation>Заменить</translation>
    </message>
    <message>
        <source>%1 holds 1 real sprite, which the NFO does not hold: making the GRF replaces it without it. Replace it?</source>
        <translation>В %1 есть 1 реальный спрайт, которого нет в NFO: создание GRF заменит файл без него. Заменить его?</translation>
    </message>
</context>
<context>
    <name>app::GrfReportDialog</name>
    <message>
        <source>Make GRF</source>
        <translation>Создание GRF</translation>
    </message>
    <message>
        <source>GRF file written: %1
%2 sprites, %3 names, %4 bytes.</source>
        <translation>Файл GRF записан: %1
Спрайтов: %2, названий: %3, байт: %4.</translation>
    </message>
    <message>
        <source>1 warning; the bytes found are encoded:</source>
        <translation>1 предупреждение; найденные байты закодированы:</translation>
    </message>
    <message>
        <source>%1 warnings; the bytes found are encoded:</source>
        <translation>Предупреждений: %1; найденные байты закодированы:</translation>
    </message>
    <message>
        <source>... and %1 more.</source>
        <translation>... и ещё %1.</translation>
    </message>
    <message>
        <source>Copy to the game&apos;s NewGRF folder</source>
        <translation>Копировать в папку NewGRF игры</translation>
    </message>
    <message>
        <source>Change folder...</source>
        <translation>Сменить папку...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>The game&apos;s NewGRF folder: %1</source>
        <translation>Папка NewGRF игры: %1</translation>
    </message>
    <message>
        <source>The game reads add-ons from %1 folders; the copy asks which one.</source>
        <translation>Игра читает дополнения из нескольких папок (%1); при копировании будет задан вопрос, в какую.</translation>
    </message>
    <message>
        <source>The game&apos;s NewGRF folder</source>
        <translation>Папка NewGRF игры</translation>
    </message>
    <message>
        <source>The game reads add-ons from each of these folders. Copy to:</source>
        <translation>Игра читает дополнения из каждой из этих папок. Копировать в:</translation>
    </message>
    <message>
        <source>%1 in %2 is a link to %3. Replace the link with the new GRF?</source>
        <translation>%1 в %2 — ссылка на %3. Заменить ссылку новым GRF?</translation>
    </message>
    <message>
        <source>%1 is already in %2. Replace it?</source>
        <translation>%1 уже есть в %2. Заменить?</translation>
    </message>
    <message>
        <source>Copied to %1.</source>
        <translation>Скопировано в %1.</translation>
    </message>
</context>
<context>
    <name>app::GridCommands</name>
    <message>
        <source>Cut</source>
        <translation>Вырезание</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удаление</translation>
    </message>
    <message>
        <source>Clear grids</source>
        <translation>Очистка таблиц</translation>
    </message>
    <message>
        <source>Clear only the names for all languages, or the names in every language?</source>
        <translation>Очистить только названия для всех языков или названия на каждом языке?</translation>
    </message>
    <message>
        <source>Clear only the names in %1, or the names in every language?</source>
        <translation>Очистить только названия на языке «%1» или названия на каждом языке?</translation>
    </message>
    <message>
        <source>Only for all languages</source>
        <translation>Только для всех языков</translation>
    </message>
    <message>
        <source>Only %1</source>
        <translation>Только %1</translation>
    </message>
    <message>
        <source>Every language</source>
        <translation>Все языки</translation>
    </message>
</context>
<context>
    <name>app::HeaderBinding</name>
    <message>
        <source>The file ID is empty: the file was saved with the GRF ID &quot;0000&quot;, which other add-ons may have too, and two add-ons with the same GRF ID cannot be used together. Type four characters of your own.</source>
        <translation>ID файла пуст: файл сохранён с GRF ID «0000», который может быть и у других дополнений, а два дополнения с одинаковым GRF ID нельзя использовать вместе. Введите четыре своих символа.</translation>
    </message>
    <message>
        <source>The description is empty: the file was saved without one, so the add-on has no name in the game&apos;s list of NewGRFs.</source>
        <translation>Описание пусто: файл сохранён без него, поэтому у дополнения нет названия в списке NewGRF игры.</translation>
    </message>
    <message>
        <source>The climate condition in line %1 is in a form of the file&apos;s own, which Quorvane keeps as it is. Choosing a climate rewrites it as Quorvane writes it when the file is saved. Choose &quot;%2&quot;?</source>
        <translation>Условие климата в строке %1 записано в собственной форме файла, которую Quorvane сохраняет как есть. Если выбрать климат, при сохранении файла условие будет переписано так, как его записывает Quorvane. Выбрать «%2»?</translation>
    </message>
    <message>
        <source>As in the file</source>
        <translation>Как в файле</translation>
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
        <translation>Длина этого названия в байтах — %L1: такое длинное название не вместит ни один GRF. Оно не открывается для правки в ячейке, которая принимает названия длиной до %L2 байт — столько вмещает GRF. Чтобы заменить его, введите текст поверх или вставьте другое название; клавиша Delete очищает его.</translation>
    </message>
</context>
<context>
    <name>app::NameTableModel</name>
    <message>
        <source>This name is %L1 bytes long: no GRF can hold a name this long.</source>
        <translation>Длина этого названия в байтах — %L1: такое длинное название не вместит ни один GRF.</translation>
    </message>
    <message>
        <source>%1 of %2 names entered</source>
        <translation>Введено названий: %1 из %2</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Vehicle Name</source>
        <translation>Название транспорта</translation>
    </message>
    <message>
        <source>Change of text form</source>
        <translation>Смена формы текста</translation>
    </message>
    <message>
        <source>No name in %1: its players see the name for all languages.</source>
        <translation>Нет названия на языке «%1»: его игроки видят название для всех языков.</translation>
    </message>
    <message>
        <source>No name in %1: its players see the name in %2.</source>
        <translation>Нет названия на языке «%1»: его игроки видят название на языке «%2».</translation>
    </message>
    <message>
        <source>No name in %1: its players see the game&apos;s own name.</source>
        <translation>Нет названия на языке «%1»: его игроки видят собственное название игры.</translation>
    </message>
</context>
<context>
    <name>app::TAboutForm</name>
    <message>
        <source>About this program</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Version %1, released %2</source>
        <translation>Версия %1, выпущена %2</translation>
    </message>
    <message>
        <source>Copyright © %1 the Quorvane developers</source>
        <translation>Copyright © %1 разработчики Quorvane</translation>
    </message>
    <message>
        <source>Made with C++ and Qt %1</source>
        <translation>Создано на C++ и Qt %1</translation>
    </message>
    <message>
        <source>E-mail:</source>
        <translation>Эл. почта:</translation>
    </message>
    <message>
        <source>Website:</source>
        <translation>Веб-сайт:</translation>
    </message>
    <message>
        <source>Quorvane is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License as published by the Free Software Foundation, either version 3 of the License, or (at your option) any later version.

It comes WITHOUT ANY WARRANTY; without even the implied warranty of MERCHANTABILITY or FITNESS FOR A PARTICULAR PURPOSE. The licence&apos;s full text and more: &lt;https://www.gnu.org/licenses/&gt;.</source>
        <translation>Quorvane — свободная программа: вы можете распространять и/или изменять её на условиях Стандартной общественной лицензии GNU в том виде, в каком она была опубликована Фондом свободного программного обеспечения, — версии 3 лицензии или (по вашему выбору) любой более поздней версии.

Она распространяется БЕЗ ВСЯКИХ ГАРАНТИЙ, даже без подразумеваемой гарантии ТОВАРНОЙ ПРИГОДНОСТИ или ПРИГОДНОСТИ ДЛЯ ОПРЕДЕЛЁННОЙ ЦЕЛИ. Полный текст лицензии и подробности: &lt;https://www.gnu.org/licenses/&gt;.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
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
        <translation>Создать/выбрать NFO...</translation>
    </message>
    <message>
        <source>Create or select the NFO file (Ctrl+O)</source>
        <translation>Создать или выбрать файл NFO (Ctrl+O)</translation>
    </message>
    <message>
        <source>Save NFO</source>
        <translation>Сохранить NFO</translation>
    </message>
    <message>
        <source>Save the names to the NFO file (Ctrl+S)</source>
        <translation>Сохранить названия в файл NFO (Ctrl+S)</translation>
    </message>
    <message>
        <source>Save NFO As...</source>
        <translation>Сохранить NFO как...</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>О программе...</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Вырезать</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Find...</source>
        <translation>Найти...</translation>
    </message>
    <message>
        <source>Replace...</source>
        <translation>Заменить...</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Найти далее</translation>
    </message>
    <message>
        <source>Find Previous</source>
        <translation>Найти ранее</translation>
    </message>
    <message>
        <source>NFO file path:</source>
        <translation>Путь к файлу NFO:</translation>
    </message>
    <message>
        <source>Climate:</source>
        <translation>Климат:</translation>
    </message>
    <message>
        <source>File ID:</source>
        <translation>ID файла:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Описание:</translation>
    </message>
    <message>
        <source>Copyright:</source>
        <translation>Авторские права:</translation>
    </message>
    <message>
        <source>Clear grids</source>
        <translation>Очистить таблицы</translation>
    </message>
    <message>
        <source>GRF Encoding</source>
        <translation>Кодирование GRF</translation>
    </message>
    <message>
        <source>GRFCodec file path:</source>
        <translation>Путь к GRFCodec:</translation>
    </message>
    <message>
        <source>Choose the GRFCodec program</source>
        <translation>Выбрать программу GRFCodec</translation>
    </message>
    <message>
        <source>Make GRF...</source>
        <translation>Создать GRF...</translation>
    </message>
    <message>
        <source>Check in game</source>
        <translation>Проверить в игре</translation>
    </message>
    <message>
        <source>Check in game in every climate</source>
        <translation>Проверить в игре во всех климатах</translation>
    </message>
    <message>
        <source>TTD NFO (*.nfo)</source>
        <translation>TTD NFO (*.nfo)</translation>
    </message>
    <message>
        <source>Save NFO As</source>
        <translation>Сохранить NFO как</translation>
    </message>
    <message>
        <source>GRFCodec (%1)</source>
        <translation>GRFCodec (%1)</translation>
    </message>
    <message>
        <source>Choose the game&apos;s program</source>
        <translation>Выбор исполняемого файла игры</translation>
    </message>
    <message>
        <source>The language whose names the grids show and edit</source>
        <translation>Язык, названия на котором показываются и редактируются в таблицах</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Create or select an NFO file</source>
        <translation>Создание или выбор файла NFO</translation>
    </message>
    <message>
        <source>Try in game</source>
        <translation>Попробовать в игре</translation>
    </message>
    <message>
        <source>The GRF ID, four characters: the game tells add-ons apart by it, and two add-ons with the same GRF ID cannot be used together.</source>
        <translation>GRF ID, четыре символа: по нему игра различает дополнения, и два дополнения с одинаковым GRF ID нельзя использовать вместе.</translation>
    </message>
    <message>
        <source>The add-on&apos;s name in the game&apos;s list of NewGRFs.</source>
        <translation>Название дополнения в списке NewGRF игры.</translation>
    </message>
    <message>
        <source>Shown as the add-on&apos;s description when it is chosen in the game&apos;s list of NewGRFs.</source>
        <translation>Показывается как описание дополнения, когда оно выбрано в списке NewGRF игры.</translation>
    </message>
    <message>
        <source>TTD add-on (*.grf)</source>
        <translation>Дополнение TTD (*.grf)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Все файлы (*)</translation>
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
        <translation>Текст Unicode, байт: %1</translation>
    </message>
    <message>
        <source>8-bit text, %1 byte</source>
        <translation>8-битный текст, %1 байт</translation>
    </message>
    <message>
        <source>8-bit text, %1 bytes</source>
        <translation>8-битный текст, байт: %1</translation>
    </message>
    <message>
        <source>the game shows an empty name here</source>
        <translation>игра покажет здесь пустое название</translation>
    </message>
    <message>
        <source>the game will show a broken text here</source>
        <translation>игра покажет здесь искажённый текст</translation>
    </message>
    <message>
        <source>a control character, which the game does not draw</source>
        <translation>управляющий символ, который игра не отображает</translation>
    </message>
    <message>
        <source>in the range where the game keeps its own control codes (colours and text substitutions)</source>
        <translation>в диапазоне, где игра хранит собственные управляющие коды (цвета и подстановки текста)</translation>
    </message>
    <message>
        <source>a control code in the game (colours and text substitutions)</source>
        <translation>управляющий код игры (цвета и подстановки текста)</translation>
    </message>
    <message>
        <source>shown by the game as the euro sign</source>
        <translation>игра показывает его как знак евро</translation>
    </message>
    <message>
        <source>shown by the game as Y with diaeresis</source>
        <translation>игра показывает его как Y с диерезисом</translation>
    </message>
    <message>
        <source>drawn by the game as a symbol (an arrow, tick, cross or vehicle sign)</source>
        <translation>игра рисует его как значок (стрелку, галочку, крестик или знак транспорта)</translation>
    </message>
    <message>
        <source>The language file ends in the middle of its strings.</source>
        <translation>Языковой файл обрывается посреди своих строк.</translation>
    </message>
    <message>
        <source>It is not one of the game&apos;s language files.</source>
        <translation>Это не языковой файл игры.</translation>
    </message>
</context>
<context>
    <name>grfbuild</name>
    <message>
        <source>OpenTTD was not found. Install the game and a base graphics set, or choose the game&apos;s program file.</source>
        <translation>OpenTTD не найдена. Установите игру и набор базовой графики или выберите исполняемый файл игры.</translation>
    </message>
    <message>
        <source>openttd.exe was looked for in %1, and on PATH.</source>
        <translation>openttd.exe искали в %1 и в PATH.</translation>
    </message>
    <message>
        <source>OpenTTD was not found. Install the game and a base graphics set, for example with &quot;sudo apt-get install openttd openttd-opengfx&quot;, or choose the game&apos;s program file.</source>
        <translation>OpenTTD не найдена. Установите игру и набор базовой графики, например командой «sudo apt-get install openttd openttd-opengfx», или выберите исполняемый файл игры.</translation>
    </message>
    <message>
        <source>The game program &quot;%1&quot; was not found or cannot be run.</source>
        <translation>Программа игры «%1» не найдена или не может быть запущена.</translation>
    </message>
    <message>
        <source>The game &quot;%1&quot; is a %2 package, which runs in a sandbox with folders of its own; it cannot be started without the game&apos;s own settings, saves and add-ons. Install OpenTTD from the system&apos;s packages (openttd) or choose another program file.</source>
        <translation>Игра «%1» — пакет %2, который работает в песочнице с отдельными папками; её нельзя запустить без собственных настроек, сохранений и дополнений игры. Установите OpenTTD из пакетов системы (openttd) или выберите другой исполняемый файл.</translation>
    </message>
    <message>
        <source>Cannot create a temporary folder for the game: %1</source>
        <translation>Не удаётся создать временную папку для игры: %1</translation>
    </message>
    <message>
        <source>Cannot write the game&apos;s files into &quot;%1&quot;.</source>
        <translation>Не удаётся записать файлы игры в «%1».</translation>
    </message>
    <message>
        <source>The game &quot;%1&quot; could not be started: %2</source>
        <translation>Не удалось запустить игру «%1»: %2</translation>
    </message>
    <message>
        <source>The game wrote more than %1 MB while checking in %2, far more than a check needs; it was stopped.</source>
        <translation>Игра вывела более %1 МБ при проверке (%2) — гораздо больше, чем нужно для проверки; она была остановлена.</translation>
    </message>
    <message>
        <source>The game stopped unexpectedly while checking in %1.</source>
        <translation>Игра неожиданно прекратила работу при проверке (%1).</translation>
    </message>
    <message>
        <source>The game did not finish within 1 second.</source>
        <translation>Игра не завершилась за 1 секунду.</translation>
    </message>
    <message>
        <source>The game did not finish within %1 seconds.</source>
        <translation>Игра не завершилась за %1 с.</translation>
    </message>
    <message>
        <source>GRFCodec cannot be started on &quot;%1&quot;: the console (cmd.exe) would take the part between two &quot;%&quot; for a variable&apos;s name. Rename the file or folder without &quot;%&quot;, or leave the GRFCodec path empty to use the built-in encoder</source>
        <translation>GRFCodec нельзя запустить для «%1»: консоль (cmd.exe) примет часть между двумя «%» за имя переменной. Переименуйте файл или папку, убрав «%», или оставьте путь к GRFCodec пустым, чтобы использовать встроенный кодировщик</translation>
    </message>
    <message>
        <source>&quot;**&quot; includes a binary file, which the built-in encoder cannot encode; set the GRFCodec path to encode this file</source>
        <translation>«**» включает двоичный файл, который встроенный кодировщик не умеет кодировать; укажите путь к GRFCodec, чтобы закодировать этот файл</translation>
    </message>
    <message>
        <source>sprite number %1 where %2 was expected; it is encoded as sprite %2</source>
        <translation>номер спрайта %1 там, где ожидался %2; он кодируется как спрайт %2</translation>
    </message>
    <message>
        <source>%1 is a real sprite (a picture from a file), which the built-in encoder cannot encode; set the GRFCodec path to encode this file</source>
        <translation>%1 — реальный спрайт (изображение из файла), который встроенный кодировщик не умеет кодировать; укажите путь к GRFCodec, чтобы закодировать этот файл</translation>
    </message>
    <message>
        <source>sprite %1 says %2 bytes but has %3; the %3 bytes are encoded</source>
        <translation>в спрайте %1 указан размер %2, а байт в нём %3; кодируются имеющиеся байты (%3)</translation>
    </message>
    <message>
        <source>Line %1: %2.</source>
        <translation>Строка %1: %2.</translation>
    </message>
    <message>
        <source>Cannot encode &quot;%1&quot;. %2</source>
        <translation>Не удаётся закодировать «%1». %2</translation>
    </message>
    <message>
        <source>It is the NFO file being encoded</source>
        <translation>Это кодируемый файл NFO</translation>
    </message>
    <message>
        <source>The console (cmd.exe) could not be started to run GRFCodec in</source>
        <translation>Не удалось запустить консоль (cmd.exe) для запуска GRFCodec</translation>
    </message>
    <message>
        <source>No terminal program found to run GRFCodec in (looked for %1).</source>
        <translation>Не найдена программа терминала для запуска GRFCodec (искали: %1).</translation>
    </message>
    <message>
        <source>GRFCodec has finished. Press Enter to close this window.</source>
        <translation>GRFCodec завершил работу. Нажмите Enter, чтобы закрыть это окно.</translation>
    </message>
    <message>
        <source>No terminal program could be started to run GRFCodec in (tried %1).</source>
        <translation>Не удалось запустить ни одну программу терминала для GRFCodec (пробовали: %1).</translation>
    </message>
    <message>
        <source>Cannot create folder &quot;%1&quot;. %2</source>
        <translation>Не удаётся создать папку «%1». %2</translation>
    </message>
    <message>
        <source>Cannot create a folder for the game: %1</source>
        <translation>Не удаётся создать папку для игры: %1</translation>
    </message>
    <message>
        <source>The game stopped with exit code %1.</source>
        <translation>Игра остановилась с кодом выхода %1.</translation>
    </message>
    <message>
        <source>The game stopped with exit code %1: %2</source>
        <translation>Игра остановилась с кодом выхода %1: %2</translation>
    </message>
    <message>
        <source>Install a base graphics set such as openttd-opengfx.</source>
        <translation>Установите набор базовой графики, например openttd-opengfx.</translation>
    </message>
    <message>
        <source>The game did not run the check script; it needs OpenTTD 13 or later.</source>
        <translation>Игра не запустила скрипт проверки; нужна OpenTTD 13 или новее.</translation>
    </message>
    <message>
        <source>The game ended before the check script had listed every vehicle.</source>
        <translation>Игра завершилась раньше, чем скрипт проверки перечислил весь транспорт.</translation>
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
        <translation>показывается иначе</translation>
    </message>
    <message>
        <source>shows as typed; needs a font set in the game</source>
        <translation>показывается как набрано; нужен шрифт, заданный в игре</translation>
    </message>
    <message>
        <source>shows as typed</source>
        <translation>показывается как набрано</translation>
    </message>
    <message>
        <source>Language 0x%1</source>
        <translation>Язык 0x%1</translation>
    </message>
    <message>
        <source>%1, in %2</source>
        <translation>%1, язык: %2</translation>
    </message>
    <message>
        <source>the add-on &quot;%1&quot; is active</source>
        <translation>дополнение «%1» активно</translation>
    </message>
    <message>
        <source>the add-on &quot;%1&quot; is disabled in this climate</source>
        <translation>дополнение «%1» отключено в этом климате</translation>
    </message>
    <message>
        <source>the game did not load the add-on</source>
        <translation>игра не загрузила дополнение</translation>
    </message>
    <message>
        <source>the game offers 1 vehicle</source>
        <translation>игра предлагает 1 транспортное средство</translation>
    </message>
    <message>
        <source>the game offers %1 vehicles</source>
        <translation>транспортных средств в игре: %1</translation>
    </message>
    <message>
        <source>%1 of %2 typed names show as typed</source>
        <translation>показываются так, как набраны: %1 из %2 названий</translation>
    </message>
    <message>
        <source>1 name is for a vehicle not offered in %1</source>
        <translation>1 название — для транспорта, которого нет в этом климате (%1)</translation>
    </message>
    <message>
        <source>%1 names are for vehicles not offered in %2</source>
        <translation>названий для транспорта, которого нет в этом климате (%2): %1</translation>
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
        <translation>Сообщение игры: %1</translation>
    </message>
    <message>
        <source>%1: the add-on &quot;%2&quot; is disabled in this climate, as made: it is for %3 only.</source>
        <translation>%1: дополнение «%2» отключено в этом климате, как и задумано: оно предназначено только для одного климата — %3.</translation>
    </message>
    <message>
        <source>The GRF file is damaged: at offset %1 expected %2, found %3</source>
        <translation>Файл GRF повреждён: по смещению %1 ожидается %2, а найдено: %3</translation>
    </message>
    <message>
        <source>The GRF file is cut short: at offset %1 expected %2, but the file ends at offset %3</source>
        <translation>Файл GRF обрезан: по смещению %1 ожидается %2, но файл заканчивается на смещении %3</translation>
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
        <translation>содержимое реального спрайта (%1)</translation>
    </message>
    <message>
        <source>the next code of the real sprite at offset %1, which decodes to %2</source>
        <translation>следующий код реального спрайта по смещению %1 (после декодирования — %2)</translation>
    </message>
    <message>
        <source>a run of at most %1 in the real sprite at offset %2</source>
        <translation>серия длиной не более %1 в реальном спрайте по смещению %2</translation>
    </message>
    <message>
        <source>one of %1</source>
        <translation>размер %1</translation>
    </message>
    <message>
        <source>a run of %1 in the real sprite at offset %2</source>
        <translation>серия длиной %1 в реальном спрайте по смещению %2</translation>
    </message>
    <message>
        <source>the distance of a copy in the real sprite at offset %1</source>
        <translation>отступ копии в реальном спрайте по смещению %1</translation>
    </message>
    <message>
        <source>a copy of at most %1 from at most %2 back in the real sprite at offset %3</source>
        <translation>копия длиной не более %1 с отступом назад не более %2 в реальном спрайте по смещению %3</translation>
    </message>
    <message>
        <source>one of %1 from %2 back</source>
        <translation>копия длиной %1 с отступом назад %2</translation>
    </message>
    <message>
        <source>a sprite&apos;s size (2 bytes), or 00 00 after the last</source>
        <translation>размер спрайта (2 байта) или 00 00 после последнего</translation>
    </message>
    <message>
        <source>the type of the sprite at offset %1</source>
        <translation>тип спрайта по смещению %1</translation>
    </message>
    <message>
        <source>a pseudo-sprite of %1</source>
        <translation>псевдоспрайт размером %1</translation>
    </message>
    <message>
        <source>the rest of a real sprite&apos;s head (7 bytes)</source>
        <translation>остаток заголовка реального спрайта (7 байт)</translation>
    </message>
    <message>
        <source>a real sprite of at least 8 bytes</source>
        <translation>реальный спрайт размером не менее 8 байт</translation>
    </message>
    <message>
        <source>a size of %1</source>
        <translation>размер %1</translation>
    </message>
    <message>
        <source>the sprite section&apos;s offset (4 bytes)</source>
        <translation>смещение раздела спрайтов (4 байта)</translation>
    </message>
    <message>
        <source>the offset of a sprite section within the file, which ends at offset %1</source>
        <translation>смещение раздела спрайтов в пределах файла, который заканчивается на смещении %1</translation>
    </message>
    <message>
        <source>one that points to offset %1</source>
        <translation>смещение, указывающее на %1</translation>
    </message>
    <message>
        <source>the compression byte 00</source>
        <translation>байт сжатия 00</translation>
    </message>
    <message>
        <source>a sprite&apos;s size (4 bytes), or 00 00 00 00 after the last</source>
        <translation>размер спрайта (4 байта) или 00 00 00 00 после последнего</translation>
    </message>
    <message>
        <source>a sprite reference of 4 bytes</source>
        <translation>ссылка на спрайт размером 4 байта</translation>
    </message>
    <message>
        <source>the sprite section ID of a real sprite (4 bytes)</source>
        <translation>ID раздела спрайтов реального спрайта (4 байта)</translation>
    </message>
    <message>
        <source>a pseudo-sprite (FF) or a reference to a real sprite (FD)</source>
        <translation>псевдоспрайт (FF) или ссылка на реальный спрайт (FD)</translation>
    </message>
    <message>
        <source>a sprite section ID (4 bytes), or 00 00 00 00 after the last</source>
        <translation>ID раздела спрайтов (4 байта) или 00 00 00 00 после последнего</translation>
    </message>
    <message>
        <source>the size of a sprite section entry (4 bytes)</source>
        <translation>размер записи раздела спрайтов (4 байта)</translation>
    </message>
    <message>
        <source>a sprite section entry of %1</source>
        <translation>запись раздела спрайтов размером %1</translation>
    </message>
    <message>
        <source>sprite 0 (04 00 00 00 FF and the sprite count)</source>
        <translation>спрайт 0 (04 00 00 00 FF и число спрайтов)</translation>
    </message>
    <message>
        <source>another sprite</source>
        <translation>другой спрайт</translation>
    </message>
    <message>
        <source>the end of the sprites</source>
        <translation>конец спрайтов</translation>
    </message>
    <message>
        <source>This is not a GRF file: at offset 0 expected sprite 0 (04 00 FF and the sprite count) or the signature of GRF container version 2 (00 00 47 52 46 82 0D 0A 1A 0A)</source>
        <translation>Это не файл GRF: по смещению 0 ожидается спрайт 0 (04 00 FF и число спрайтов) или сигнатура GRF версии контейнера 2 (00 00 47 52 46 82 0D 0A 1A 0A)</translation>
    </message>
</context>
<context>
    <name>nfo</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>«%1» не является допустимым целым числом</translation>
    </message>
    <message>
        <source>Version/Copyright line not found</source>
        <translation>Строка Version/Copyright не найдена</translation>
    </message>
    <message>
        <source>Line %1: %2.</source>
        <translation>Строка %1: %2.</translation>
    </message>
    <message>
        <source>the line has more than %1 characters, more than any sprite needs: a sprite holds at most %2 bytes</source>
        <translation>в строке больше %1 символов — больше, чем нужно любому спрайту: спрайт вмещает не более %2 байт</translation>
    </message>
    <message>
        <source>the file is empty; GRFCodec needs a first line beginning with &quot;// &quot;</source>
        <translation>файл пуст; GRFCodec нужна первая строка, начинающаяся с «// »</translation>
    </message>
    <message>
        <source>GRFCodec needs a first line beginning with &quot;// &quot;; found %1</source>
        <translation>GRFCodec нужна первая строка, начинающаяся с «// »; найдено: %1</translation>
    </message>
    <message>
        <source>after %1 GRFCodec skips this line as the format line; found %2</source>
        <translation>после %1 GRFCodec пропускает эту строку как строку формата; найдено: %2</translation>
    </message>
    <message>
        <source>after %1 GRFCodec reads no sprite until a line beginning with &quot;// Format: &quot;, and there is none</source>
        <translation>после %1 GRFCodec не читает ни одного спрайта до строки, начинающейся с «// Format: », а её нет</translation>
    </message>
    <message>
        <source>after %1 GRFCodec skips every line up to the one beginning with &quot;// Format: &quot;, this one too; found %2</source>
        <translation>после %1 GRFCodec пропускает все строки вплоть до начинающейся с «// Format: », включая эту; найдено: %2</translation>
    </message>
    <message>
        <source>sprite number %1 is larger than GRFCodec reads</source>
        <translation>номер спрайта %1 больше, чем читает GRFCodec</translation>
    </message>
    <message>
        <source>%1 adds a form to a real sprite, and no real sprite comes before it</source>
        <translation>%1 добавляет форму к реальному спрайту, но перед ним нет реального спрайта</translation>
    </message>
    <message>
        <source>a byte count was expected after &quot;*&quot;; found %1</source>
        <translation>после «*» ожидалось число байт; найдено: %1</translation>
    </message>
    <message>
        <source>byte count %1 is larger than GRFCodec reads</source>
        <translation>число байт %1 больше, чем читает GRFCodec</translation>
    </message>
    <message>
        <source>GRFCodec reads quoted text on a line that continues a sprite only in files of Info version 5 or later; found %1</source>
        <translation>текст в кавычках в строке, продолжающей спрайт, GRFCodec читает только в файлах Info version 5 и новее; найдено: %1</translation>
    </message>
    <message>
        <source>found %1 where a sprite line &quot;N * SIZE XX XX ...&quot; or a comment was expected; hex pairs continue a sprite only after its first byte</source>
        <translation>найдено %1 там, где ожидалась строка спрайта «N * SIZE XX XX ...» или комментарий; шестнадцатеричные пары продолжают спрайт только после его первого байта</translation>
    </message>
    <message>
        <source>found %1 where a sprite line &quot;N * SIZE XX XX ...&quot; or a comment was expected</source>
        <translation>найдено %1 там, где ожидалась строка спрайта «N * SIZE XX XX ...» или комментарий</translation>
    </message>
    <message>
        <source>%1 is not a hex pair; each byte is two of the digits 0-9 and A-F, with a space or tab between bytes</source>
        <translation>%1 — не шестнадцатеричная пара; каждый байт — это две цифры из 0-9 и A-F, байты разделяются пробелом или табуляцией</translation>
    </message>
    <message>
        <source>sprite %1 has more than %2 bytes, the most a sprite holds in a GRF of container version 1</source>
        <translation>в спрайте %1 больше %2 байт — больше, чем вмещает спрайт в GRF версии контейнера 1</translation>
    </message>
    <message>
        <source>the quoted text %1 has no closing quote on its line</source>
        <translation>у текста в кавычках %1 нет закрывающей кавычки в этой строке</translation>
    </message>
    <message>
        <source>the escape %1 in quoted text is not one GRFCodec reads; \U takes up to four hex digits</source>
        <translation>экранирование %1 в тексте в кавычках GRFCodec не читает; \U принимает до четырёх шестнадцатеричных цифр</translation>
    </message>
    <message>
        <source>the escape %1 in quoted text is not one GRFCodec reads; it reads \n, \&quot;, \\, \XX and \UXXXX</source>
        <translation>экранирование %1 в тексте в кавычках GRFCodec не читает; он читает \n, \&quot;, \\, \XX и \UXXXX</translation>
    </message>
    <message>
        <source>the escape %1 is read by GRFCodec only in files of Info version 7 or later</source>
        <translation>экранирование %1 GRFCodec читает только в файлах Info version 7 и новее</translation>
    </message>
    <message>
        <source>the escape %1 is not one GRFCodec reads; \b, \w and \d take a decimal number, &quot;x&quot; and a hexadecimal one, or (\w and \d) a date</source>
        <translation>экранирование %1 GRFCodec не читает; \b, \w и \d принимают десятичное число, «x» и шестнадцатеричное или (\w и \d) дату</translation>
    </message>
    <message>
        <source>the escape %1 holds a value larger than %2</source>
        <translation>экранирование %1 содержит значение больше %2</translation>
    </message>
    <message>
        <source>the escape %1 is not one GRFCodec knows</source>
        <translation>экранирование %1 GRFCodec не знает</translation>
    </message>
    <message>
        <source>sprite %1 has no bytes</source>
        <translation>в спрайте %1 нет байтов</translation>
    </message>
</context>
<context>
    <name>settings</name>
    <message>
        <source>Unable to write to %1 (%2).</source>
        <translation>Не удаётся записать в %1 (%2).</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Не удаётся записать в %1</translation>
    </message>
</context>
<context>
    <name>storage</name>
    <message>
        <source>Stream write error (%1).</source>
        <translation>Ошибка записи в поток (%1).</translation>
    </message>
    <message>
        <source>Stream write error (%1). The file could not be put back as it was; its previous content is kept in &quot;%2&quot;.</source>
        <translation>Ошибка записи в поток (%1). Файл не удалось вернуть в прежнее состояние; его прежнее содержимое хранится в «%2».</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Не удаётся создать файл «%1». %2</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Не удаётся открыть файл «%1». %2</translation>
    </message>
    <message>
        <source>It is a named pipe, not a regular file</source>
        <translation>Это именованный канал, а не обычный файл</translation>
    </message>
    <message>
        <source>It is a character device, not a regular file</source>
        <translation>Это символьное устройство, а не обычный файл</translation>
    </message>
    <message>
        <source>It is a block device, not a regular file</source>
        <translation>Это блочное устройство, а не обычный файл</translation>
    </message>
    <message>
        <source>It is a socket, not a regular file</source>
        <translation>Это сокет, а не обычный файл</translation>
    </message>
    <message>
        <source>It holds %1 bytes, too many to load into memory</source>
        <translation>Его размер в байтах (%1) слишком велик для загрузки в память</translation>
    </message>
    <message>
        <source>It is a device, not a regular file</source>
        <translation>Это устройство, а не обычный файл</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; is reserved by Windows for a device</source>
        <translation>Имя «%1» зарезервировано Windows для устройства</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; ends in a dot, which Windows does not keep in a file name</source>
        <translation>Имя «%1» оканчивается точкой, которую Windows не сохраняет в имени файла</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; ends in a space, which Windows does not keep in a file name</source>
        <translation>Имя «%1» оканчивается пробелом, который Windows не сохраняет в имени файла</translation>
    </message>
    <message>
        <source>It is a folder, not a regular file</source>
        <translation>Это папка, а не обычный файл</translation>
    </message>
    <message>
        <source>It is not a regular file</source>
        <translation>Это не обычный файл</translation>
    </message>
</context>
</TS>
