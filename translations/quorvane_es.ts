<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>cannot start the window program &quot;%1&quot;: %2</source>
        <translation>no se puede iniciar el programa de ventana &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>cannot start the program &quot;%1&quot;: %2</source>
        <translation>no se puede iniciar el programa &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>--interface-language needs a language code, such as de or pt_BR</source>
        <translation>--interface-language necesita un código de idioma, como de o pt_BR</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opción desconocida &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--make-grf needs the NFO file to encode</source>
        <translation>--make-grf necesita el archivo NFO que codificar</translation>
    </message>
    <message>
        <source>--make-grf takes an NFO file and a GRF file, no more</source>
        <translation>--make-grf admite un archivo NFO y un archivo GRF, no más</translation>
    </message>
    <message>
        <source>only one NFO file can be opened</source>
        <translation>solo se puede abrir un archivo NFO</translation>
    </message>
    <message>
        <source>%1:%2: warning: %3</source>
        <extracomment>As compilers say it, so that editors find the line: FILE:LINE: warning: TEXT</extracomment>
        <translation>%1:%2: aviso: %3</translation>
    </message>
    <message>
        <source>%1: warning: %2 more warnings not shown</source>
        <translation>%1: aviso: %2 avisos más no mostrados</translation>
    </message>
    <message>
        <source>%1:%2: error: %3</source>
        <extracomment>As compilers say it, so that editors find the line: FILE:LINE: error: TEXT</extracomment>
        <translation>%1:%2: error: %3</translation>
    </message>
    <message>
        <source>Try &apos;quorvane --help&apos; for more information.</source>
        <translation>Pruebe &apos;quorvane --help&apos; para más información.</translation>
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
        <translation>Uso: quorvane [ARCHIVO.nfo|ARCHIVO.grf]
     quorvane --make-grf NOMBRE.nfo [SALIDA.grf]
     quorvane --check-in-game NOMBRE.nfo|NOMBRE.grf [CLIMA] [--language NOMBRE]
     quorvane --play NOMBRE.nfo [CLIMA] [--language NOMBRE]

Edita nombres de reemplazo de los vehículos originales de TTD y los guarda
como archivo NFO, la forma de texto de un complemento GRF (NewGRF).

  ARCHIVO.nfo          abrir este archivo NFO en la ventana
  ARCHIVO.grf          abrir el GRF de este NewGRF en la ventana, para guardarlo
                       como NFO
  --make-grf NOMBRE.nfo [SALIDA.grf]
                       codificar NOMBRE.nfo en SALIDA.grf (NOMBRE.grf a su
                       lado si no se indica) con el codificador integrado,
                       sin ventana; los avisos van a la salida de error
                       estándar
  --check-in-game NOMBRE.nfo|NOMBRE.grf [CLIMA]
                       ejecutar el juego instalado con el NewGRF y listar lo
                       que muestra para cada vehículo; CLIMA es temperate,
                       arctic, tropical, toyland o all; --language russian
                       ejecuta el juego en ese idioma y compara lo que ven
                       sus jugadores, --language all cada idioma en que el
                       archivo tiene nombres
  --play NOMBRE.nfo [CLIMA] [--language NOMBRE]
                       iniciar el juego instalado en una ventana con una
                       partida nueva en CLIMA (el del archivo si no se
                       indica) y el NewGRF activo, en una carpeta de juego
                       propia, en el idioma NOMBRE (su archivo de idioma,
                       como russian); termina en cuanto el juego está en
                       marcha (0), 1 si no se pudo iniciar
  -h, --help           mostrar esta ayuda y salir
  --version            mostrar la versión y salir

Estado de salida de --make-grf: 0 si se escribe el archivo GRF, 1 si no, 2
para una línea de órdenes incorrecta.
</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Vehicle Name Editor</source>
        <extracomment>The desktop entry&apos;s GenericName: what kind of program Quorvane is, in a few words.</extracomment>
        <translation>Editor de nombres de vehículos</translation>
    </message>
    <message>
        <source>Give TTD&apos;s original vehicles new names and write them as an NFO add-on for GRFCodec</source>
        <extracomment>The desktop entry&apos;s Comment, shown as the program&apos;s tooltip in menus.</extracomment>
        <translation>Dar nuevos nombres a los vehículos originales de TTD y escribirlos como NewGRF en formato NFO para GRFCodec</translation>
    </message>
</context>
<context>
    <name>EditHistory</name>
    <message>
        <source>Change climate</source>
        <translation>Cambiar clima</translation>
    </message>
</context>
<context>
    <name>ErrorBox</name>
    <message>
        <source>An unexpected error occurred</source>
        <translation>Se produjo un error inesperado</translation>
    </message>
    <message>
        <source>There is not enough memory to complete this operation</source>
        <translation>No hay memoria suficiente para completar esta operación</translation>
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
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>All climates</source>
        <translation>Todos los climas</translation>
    </message>
</context>
<context>
    <name>GridClipboard</name>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>%1 of %2 lines does not fit</source>
        <translation>%1 de %2 líneas no cabe</translation>
    </message>
    <message>
        <source>%1 of %2 lines do not fit</source>
        <translation>%1 de %2 líneas no caben</translation>
    </message>
    <message>
        <source>Nothing was pasted: %1 below row %3; the last row is %4.</source>
        <translation>No se pegó nada: %1 debajo de la fila %3; la última fila es la %4.</translation>
    </message>
    <message>
        <source>Nothing was pasted: line %1, character %2: %3</source>
        <translation>No se pegó nada: línea %1, carácter %2: %3</translation>
    </message>
    <message>
        <source>The first line, &quot;%1&quot;, was left out: it does not fit the lines below it, as a heading does not. The other lines were pasted.</source>
        <translation>Se omitió la primera línea, &quot;%1&quot;: no encaja con las líneas de debajo, como un encabezado. Las demás líneas se pegaron.</translation>
    </message>
</context>
<context>
    <name>LanguageNames</name>
    <message>
        <source>Language 0x%1</source>
        <translation>Idioma 0x%1</translation>
    </message>
    <message>
        <source>All languages</source>
        <translation>Todos los idiomas</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>all languages</source>
        <translation>todos los idiomas</translation>
    </message>
</context>
<context>
    <name>NameCellDelegate</name>
    <message>
        <source>A name edited in its cell holds at most %L1 characters: no GRF can hold a longer one.</source>
        <translation>Un nombre editado en su celda tiene como máximo %L1 caracteres: ningún GRF puede contener uno más largo.</translation>
    </message>
</context>
<context>
    <name>TextBinding</name>
    <message>
        <source>NUL (%1) cannot be stored in an NFO file.</source>
        <translation>NUL (%1) no se puede guardar en un archivo NFO.</translation>
    </message>
    <message>
        <source>%1 is half of a character and cannot be stored in an NFO file.</source>
        <translation>%1 es medio carácter y no se puede guardar en un archivo NFO.</translation>
    </message>
    <message>
        <source>“%1” (%2) cannot be part of the file ID; only Latin-1 characters can.</source>
        <translation>“%1” (%2) no puede formar parte del ID del archivo; solo pueden los caracteres Latin-1.</translation>
    </message>
    <message>
        <source>“%1” (%2) cannot be stored in an NFO file.</source>
        <translation>“%1” (%2) no se puede guardar en un archivo NFO.</translation>
    </message>
    <message>
        <source>Store as Unicode text</source>
        <translation>Guardar como texto Unicode</translation>
    </message>
    <message>
        <source>Store as 8-bit text</source>
        <translation>Guardar como texto de 8 bits</translation>
    </message>
</context>
<context>
    <name>VehicleHints</name>
    <message>
        <source>This text is the Unicode marker (C3 9E) alone: %1.</source>
        <translation>Este texto es solo el marcador Unicode (C3 9E): %1.</translation>
    </message>
    <message>
        <source>Its bytes begin with the Unicode marker (C3 9E), but the rest is not valid UTF-8: %1.</source>
        <translation>Sus bytes empiezan por el marcador Unicode (C3 9E), pero el resto no es UTF-8 válido: %1.</translation>
    </message>
    <message>
        <source>“%1” (%2) is %3.</source>
        <translation>“%1” (%2) es %3.</translation>
    </message>
    <message>
        <source>Character %1 is %2.</source>
        <translation>El carácter %1 es %2.</translation>
    </message>
    <message>
        <source>Byte %1 is %2.</source>
        <translation>El byte %1 es %2.</translation>
    </message>
    <message>
        <source>Offered in %1.</source>
        <translation>Disponible: %1.</translation>
    </message>
    <message>
        <source>Not offered in %1: players in this climate will not see the name.</source>
        <translation>No disponible: %1 – los jugadores de este clima no verán el nombre.</translation>
    </message>
    <message>
        <source>The game will not print every character here as typed:</source>
        <translation>El juego no mostrará aquí cada carácter tal como se escribió:</translation>
    </message>
    <message>
        <source>The game&apos;s own sprite font has no letters beyond Latin-1: players see &quot;?&quot; for the others here (Cyrillic, for example) unless they set a TrueType font that has them in openttd.cfg (small_font, medium_font and large_font), or play a game version that ships such fonts (OpenTTD 14 and later, for Latin, Greek and Cyrillic).</source>
        <translation>La fuente de sprites propia del juego no tiene letras fuera de Latin-1: los jugadores ven aquí &quot;?&quot; en lugar de las demás (el cirílico, por ejemplo), a menos que configuren en openttd.cfg una fuente TrueType que las tenga (small_font, medium_font y large_font), o jueguen una versión del juego que incluya esas fuentes (OpenTTD 14 y posteriores, para latín, griego y cirílico).</translation>
    </message>
    <message>
        <source>Some names have letters beyond Latin-1, which the game&apos;s own sprite font lacks: players see &quot;?&quot; for them unless they set a TrueType font that has them in openttd.cfg (small_font, medium_font and large_font), or play a game version that ships such fonts (OpenTTD 14 and later, for Latin, Greek and Cyrillic).</source>
        <translation>Algunos nombres tienen letras fuera de Latin-1, que faltan en la fuente de sprites propia del juego: los jugadores ven &quot;?&quot; en su lugar, a menos que configuren en openttd.cfg una fuente TrueType que las tenga (small_font, medium_font y large_font), o jueguen una versión del juego que incluya esas fuentes (OpenTTD 14 y posteriores, para latín, griego y cirílico).</translation>
    </message>
</context>
<context>
    <name>app</name>
    <message>
        <source>The file &quot;%1&quot; is neither an .nfo nor a .grf file.</source>
        <translation>El archivo &quot;%1&quot; no es ni un archivo .nfo ni un archivo .grf.</translation>
    </message>
    <message>
        <source>Unknown climate &quot;%1&quot;; use temperate, arctic, tropical, toyland or all.</source>
        <translation>Clima desconocido &quot;%1&quot;; use temperate, arctic, tropical, toyland o all.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not an .nfo file.</source>
        <translation>El archivo &quot;%1&quot; no es un archivo .nfo.</translation>
    </message>
    <message>
        <source>Unknown climate &quot;%1&quot;; use temperate, arctic, tropical or toyland.</source>
        <translation>Clima desconocido &quot;%1&quot;; use temperate, arctic, tropical o toyland.</translation>
    </message>
    <message>
        <source>The game ended as soon as it started.</source>
        <translation>El juego terminó nada más empezar.</translation>
    </message>
    <message>
        <source>The game ended as soon as it started: %1</source>
        <translation>El juego terminó nada más empezar: %1</translation>
    </message>
    <message>
        <source>The game runs as process %1.</source>
        <translation>El juego se ejecuta como proceso %1.</translation>
    </message>
    <message>
        <source>Its folder &quot;%1&quot; is removed when Quorvane next starts after the game has ended.</source>
        <translation>Su carpeta &quot;%1&quot; se eliminará la próxima vez que se inicie Quorvane después de que el juego haya terminado.</translation>
    </message>
    <message>
        <source>Usage: quorvane --play NAME.nfo [temperate|arctic|tropical|toyland] [--language NAME|all]</source>
        <translation>Uso: quorvane --play NOMBRE.nfo [temperate|arctic|tropical|toyland] [--language NOMBRE|all]</translation>
    </message>
    <message>
        <source>Unknown language &quot;%1&quot;; use the name of one of the game&apos;s language files, such as russian, or all.</source>
        <translation>Idioma desconocido &quot;%1&quot;; use el nombre de uno de los archivos de idioma del juego, como russian, o all.</translation>
    </message>
    <message>
        <source>Usage: quorvane --check-in-game NAME.nfo|NAME.grf [temperate|arctic|tropical|toyland|all] [--language LANGUAGE|all]</source>
        <translation>Uso: quorvane --check-in-game NOMBRE.nfo|NOMBRE.grf [temperate|arctic|tropical|toyland|all] [--language IDIOMA|all]</translation>
    </message>
    <message>
        <source>Unknown language &quot;%1&quot;; use the name of one of the game&apos;s language files, such as russian or english_US, or all.</source>
        <translation>Idioma desconocido &quot;%1&quot;; use el nombre de uno de los archivos de idioma del juego, como russian o english_US, o all.</translation>
    </message>
    <message>
        <source>The names in %1 are not checked: the game has no such language.</source>
        <translation>Nombres no comprobados (%1): el juego no tiene ese idioma.</translation>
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
        <translation>Sin título</translation>
    </message>
</context>
<context>
    <name>app::DocumentCommands</name>
    <message>
        <source>Save changes to %1?</source>
        <translation>¿Guardar los cambios en %1?</translation>
    </message>
    <message>
        <source>Save changes?</source>
        <translation>¿Guardar los cambios?</translation>
    </message>
    <message>
        <source>Save changes to %1 first?</source>
        <translation>¿Guardar primero los cambios en %1?</translation>
    </message>
    <message>
        <source>Save changes first?</source>
        <translation>¿Guardar primero los cambios?</translation>
    </message>
    <message>
        <source>Continue without saving</source>
        <translation>Continuar sin guardar</translation>
    </message>
    <message>
        <source>%1
The folder does not exist.</source>
        <translation>%1
La carpeta no existe.</translation>
    </message>
    <message>
        <source>%1
This file does not exist.
Do you want to create it?</source>
        <translation>%1
Este archivo no existe.
¿Desea crearlo?</translation>
    </message>
    <message>
        <source>No recent files</source>
        <translation>No hay archivos recientes</translation>
    </message>
    <message>
        <source>%1
This file no longer exists; it has been taken off the recent files.</source>
        <translation>%1
Este archivo ya no existe; se ha quitado de los archivos recientes.</translation>
    </message>
    <message>
        <source>A save of %1 started %2 did not finish. What the file held before it is kept in &quot;%3&quot;.
Put that back into the file instead of saving?</source>
        <translation>Un guardado de %1 iniciado el %2 no terminó. Lo que el archivo contenía antes se conserva en &quot;%3&quot;.
¿Devolverlo al archivo en lugar de guardar?</translation>
    </message>
    <message>
        <source>A save of %1 started %2 did not finish. What the file held before it is kept in &quot;%3&quot;.
Put that back into the file before opening it?</source>
        <translation>Un guardado de %1 iniciado el %2 no terminó. Lo que el archivo contenía antes se conserva en &quot;%3&quot;.
¿Devolverlo al archivo antes de abrirlo?</translation>
    </message>
    <message>
        <source>%1 was changed by another program. Reload it, or overwrite it?</source>
        <translation>Otro programa ha modificado %1. ¿Recargarlo o sobrescribirlo?</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Recargar</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Sobrescribir</translation>
    </message>
    <message>
        <source>An NFO without their image files cannot hold the real sprites of %1 (%2 real sprites). Go on without them?</source>
        <translation>Un NFO sin sus archivos de imagen no puede contener los sprites reales de %1 (%2 sprites reales). ¿Continuar sin ellos?</translation>
    </message>
    <message>
        <source>Go on without them</source>
        <translation>Continuar sin ellos</translation>
    </message>
    <message>
        <source>%1 was not read completely: saving replaces %2 lines that Quorvane does not keep, the first of them line %3: &quot;%4&quot;. Save anyway?</source>
        <translation>%1 no se leyó por completo: al guardar se reemplazan %2 líneas que Quorvane no conserva, la primera de ellas la línea %3: &quot;%4&quot;. ¿Guardar de todos modos?</translation>
    </message>
    <message>
        <source>%1 was not read completely: the NFO saved from it leaves out %2 of its lines that Quorvane does not keep. Save anyway?</source>
        <translation>%1 no se leyó por completo: el NFO guardado a partir de él omite %2 de sus líneas que Quorvane no conserva. ¿Guardar de todos modos?</translation>
    </message>
    <message>
        <source>Saving %1:
%2
Save anyway?</source>
        <translation>Al guardar %1:
%2
¿Guardar de todos modos?</translation>
    </message>
    <message>
        <source>Line %1 counts the sprites after it, and a sprite is added or taken out among them: Quorvane cannot tell whether that count should change, and leaves it as it is.</source>
        <translation>La línea %1 cuenta los sprites que la siguen, y entre ellos se añade o se quita un sprite: Quorvane no puede saber si esa cuenta debe cambiar y la deja como está.</translation>
    </message>
    <message>
        <source>The file has labels (action 10), so the count of a skip may be a label&apos;s number: Quorvane leaves the counts of its skips as they are.</source>
        <translation>El archivo tiene etiquetas (action 10), así que la cuenta de un salto puede ser el número de una etiqueta: Quorvane deja las cuentas de sus saltos como están.</translation>
    </message>
    <message>
        <source>The skip in line %1 would have to cover %2 sprites, more than the 255 it can count: its count is left as it is.</source>
        <translation>El salto de la línea %1 tendría que abarcar %2 sprites, más de los 255 que puede contar: su cuenta se deja como está.</translation>
    </message>
    <message>
        <source>The file&apos;s GRF version holds no names in language 0x%1: they are not saved.</source>
        <translation>La versión GRF del archivo no admite nombres en el idioma 0x%1: no se guardan.</translation>
    </message>
    <message>
        <source>The climate condition in line %1 is in a form of the file&apos;s own: saving rewrites it as Quorvane writes it.</source>
        <translation>La condición de clima de la línea %1 tiene una forma propia del archivo: al guardar se reescribe como la escribe Quorvane.</translation>
    </message>
    <message>
        <source>Names in a language that only GRF version %1 holds make the file one of version %1: every player sees the same names, but the file&apos;s other sprites may mean something else to the game in that version.</source>
        <translation>Los nombres en un idioma que solo admite la versión GRF %1 convierten el archivo en uno de la versión %1: todos los jugadores ven los mismos nombres, pero los demás sprites del archivo pueden significar otra cosa para el juego en esa versión.</translation>
    </message>
    <message>
        <source>An NFO without its image file cannot hold the real sprite of %1 (1 real sprite). Go on without it?</source>
        <translation>Un NFO sin su archivo de imagen no puede contener el sprite real de %1 (1 sprite real). ¿Continuar sin él?</translation>
    </message>
    <message>
        <source>Go on without it</source>
        <translation>Continuar sin él</translation>
    </message>
</context>
<context>
    <name>app::EditHistory</name>
    <message>
        <source>Edit name</source>
        <translation>Editar nombre</translation>
    </message>
    <message>
        <source>Typing</source>
        <translation>Escritura</translation>
    </message>
</context>
<context>
    <name>app::FindBar</name>
    <message>
        <source>Find:</source>
        <translation>Buscar:</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Previous match (Shift+F3)</source>
        <translation>Coincidencia anterior (Mayús+F3)</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Next match (F3)</source>
        <translation>Coincidencia siguiente (F3)</translation>
    </message>
    <message>
        <source>Close (Esc)</source>
        <translation>Cerrar (Esc)</translation>
    </message>
    <message>
        <source>Replace with:</source>
        <translation>Reemplazar por:</translation>
    </message>
    <message>
        <source>in</source>
        <translation>en</translation>
    </message>
    <message>
        <source>All tabs</source>
        <translation>Todas las pestañas</translation>
    </message>
    <message>
        <source>Replace all</source>
        <translation>Reemplazar todo</translation>
    </message>
    <message>
        <source>Every language</source>
        <translation>Todos los idiomas</translation>
    </message>
    <message>
        <source>Find and replace in the names of every language, not only in the one shown</source>
        <translation>Buscar y reemplazar en los nombres de todos los idiomas, no solo en el mostrado</translation>
    </message>
</context>
<context>
    <name>app::FindCommands</name>
    <message>
        <source>No matches</source>
        <translation>Sin coincidencias</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>1 match</source>
        <translation>1 coincidencia</translation>
    </message>
    <message>
        <source>%1 matches</source>
        <translation>%1 coincidencias</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Reemplazar</translation>
    </message>
    <message>
        <source>No name changed</source>
        <translation>Ningún nombre cambiado</translation>
    </message>
    <message>
        <source>1 name changed</source>
        <translation>1 nombre cambiado</translation>
    </message>
    <message>
        <source>%1 names changed</source>
        <translation>%1 nombres cambiados</translation>
    </message>
</context>
<context>
    <name>app::GameCheckDialog</name>
    <message>
        <source>Check in game</source>
        <translation>Comprobar en el juego</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Running the game in %1 (%2 of %3)...</source>
        <translation>Ejecutando el juego: %1 (%2 de %3)...</translation>
    </message>
    <message>
        <source>The check was cancelled.</source>
        <translation>Se canceló la comprobación.</translation>
    </message>
    <message>
        <source>The check could not be finished.</source>
        <translation>No se pudo terminar la comprobación.</translation>
    </message>
    <message>
        <source>The game shows the names as typed.</source>
        <translation>El juego muestra los nombres tal como se escribieron.</translation>
    </message>
    <message>
        <source>The game does not show every name as typed.</source>
        <translation>El juego no muestra cada nombre tal como se escribió.</translation>
    </message>
</context>
<context>
    <name>app::GameCheckModel</name>
    <message>
        <source>The game shows something else than was typed</source>
        <translation>El juego muestra algo distinto de lo que se escribió</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>sí</translation>
    </message>
    <message>
        <source>no</source>
        <translation>no</translation>
    </message>
    <message>
        <source>Climate</source>
        <translation>Clima</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Clase</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Name typed</source>
        <translation>Nombre escrito</translation>
    </message>
    <message>
        <source>Name in the game</source>
        <translation>Nombre en el juego</translation>
    </message>
    <message>
        <source>Offered</source>
        <translation>Disponible</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
</context>
<context>
    <name>app::GamePlays</name>
    <message>
        <source>The game ended as soon as it started.</source>
        <translation>El juego terminó nada más empezar.</translation>
    </message>
    <message>
        <source>The game ended as soon as it started: %1</source>
        <translation>El juego terminó nada más empezar: %1</translation>
    </message>
</context>
<context>
    <name>app::GrfCommands</name>
    <message>
        <source>There is no NFO file to encode yet: create or select one, then save the names</source>
        <translation>Todavía no hay ningún archivo NFO que codificar: cree o seleccione uno y guarde los nombres</translation>
    </message>
    <message>
        <source>There is no NFO file to check yet: create or select one, then save the names</source>
        <translation>Todavía no hay ningún archivo NFO que comprobar: cree o seleccione uno y guarde los nombres</translation>
    </message>
    <message>
        <source>Choose the game&apos;s program file now?</source>
        <translation>¿Elegir ahora el archivo de programa del juego?</translation>
    </message>
    <message>
        <source>There is no NFO file to try yet: create or select one, then save the names</source>
        <translation>Todavía no hay ningún archivo NFO que probar: cree o seleccione uno y guarde los nombres</translation>
    </message>
    <message>
        <source>%1 holds %2 real sprites, which the NFO does not hold: making the GRF replaces it without them. Replace it?</source>
        <translation>%1 contiene %2 sprites reales, que el NFO no contiene: al crear el GRF se reemplaza sin ellos. ¿Reemplazarlo?</translation>
    </message>
    <message>
        <source>Replace it</source>
        <translation>Reemplazarlo</translation>
    </message>
    <message>
        <source>%1 holds 1 real sprite, which the NFO does not hold: making the GRF replaces it without it. Replace it?</source>
        <translation>%1 contiene 1 sprite real, que el NFO no contiene: al crear el GRF se reemplaza sin él. ¿Reemplazarlo?</translation>
    </message>
</context>
<context>
    <name>app::GrfReportDialog</name>
    <message>
        <source>Make GRF</source>
        <translation>Crear GRF</translation>
    </message>
    <message>
        <source>GRF file written: %1
%2 sprites, %3 names, %4 bytes.</source>
        <translation>Archivo GRF escrito: %1
%2 sprites, %3 nombres, %4 bytes.</translation>
    </message>
    <message>
        <source>1 warning; the bytes found are encoded:</source>
        <translation>1 aviso; se codifican los bytes encontrados:</translation>
    </message>
    <message>
        <source>%1 warnings; the bytes found are encoded:</source>
        <translation>%1 avisos; se codifican los bytes encontrados:</translation>
    </message>
    <message>
        <source>... and %1 more.</source>
        <translation>... y %1 más.</translation>
    </message>
    <message>
        <source>Copy to the game&apos;s NewGRF folder</source>
        <translation>Copiar a la carpeta de NewGRF del juego</translation>
    </message>
    <message>
        <source>Change folder...</source>
        <translation>Cambiar carpeta...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>The game&apos;s NewGRF folder: %1</source>
        <translation>Carpeta de NewGRF del juego: %1</translation>
    </message>
    <message>
        <source>The game reads add-ons from %1 folders; the copy asks which one.</source>
        <translation>El juego lee NewGRF de %1 carpetas; al copiar se pregunta a cuál.</translation>
    </message>
    <message>
        <source>The game&apos;s NewGRF folder</source>
        <translation>Carpeta de NewGRF del juego</translation>
    </message>
    <message>
        <source>The game reads add-ons from each of these folders. Copy to:</source>
        <translation>El juego lee NewGRF de cada una de estas carpetas. Copiar a:</translation>
    </message>
    <message>
        <source>%1 in %2 is a link to %3. Replace the link with the new GRF?</source>
        <translation>%1 en %2 es un enlace a %3. ¿Reemplazar el enlace por el nuevo GRF?</translation>
    </message>
    <message>
        <source>%1 is already in %2. Replace it?</source>
        <translation>%1 ya está en %2. ¿Reemplazarlo?</translation>
    </message>
    <message>
        <source>Copied to %1.</source>
        <translation>Copiado a %1.</translation>
    </message>
</context>
<context>
    <name>app::GridCommands</name>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Clear grids</source>
        <translation>Vaciar tablas</translation>
    </message>
    <message>
        <source>Clear only the names for all languages, or the names in every language?</source>
        <translation>¿Borrar solo los nombres para todos los idiomas, o los nombres en todos los idiomas?</translation>
    </message>
    <message>
        <source>Clear only the names in %1, or the names in every language?</source>
        <translation>¿Borrar solo los nombres en %1, o los nombres en todos los idiomas?</translation>
    </message>
    <message>
        <source>Only for all languages</source>
        <translation>Solo para todos los idiomas</translation>
    </message>
    <message>
        <source>Only %1</source>
        <translation>Solo %1</translation>
    </message>
    <message>
        <source>Every language</source>
        <translation>Todos los idiomas</translation>
    </message>
</context>
<context>
    <name>app::HeaderBinding</name>
    <message>
        <source>The file ID is empty: the file was saved with the GRF ID &quot;0000&quot;, which other add-ons may have too, and two add-ons with the same GRF ID cannot be used together. Type four characters of your own.</source>
        <translation>El ID del archivo está vacío: el archivo se guardó con el ID de GRF &quot;0000&quot;, que otros NewGRF también pueden tener, y dos NewGRF con el mismo ID de GRF no se pueden usar juntos. Escriba cuatro caracteres propios.</translation>
    </message>
    <message>
        <source>The description is empty: the file was saved without one, so the add-on has no name in the game&apos;s list of NewGRFs.</source>
        <translation>La descripción está vacía: el archivo se guardó sin ella, así que el NewGRF no tiene nombre en la lista de NewGRF del juego.</translation>
    </message>
    <message>
        <source>The climate condition in line %1 is in a form of the file&apos;s own, which Quorvane keeps as it is. Choosing a climate rewrites it as Quorvane writes it when the file is saved. Choose &quot;%2&quot;?</source>
        <translation>La condición de clima de la línea %1 tiene una forma propia del archivo, que Quorvane conserva tal cual. Elegir un clima la reescribe como la escribe Quorvane al guardar el archivo. ¿Elegir &quot;%2&quot;?</translation>
    </message>
    <message>
        <source>As in the file</source>
        <translation>Como en el archivo</translation>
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
        <translation>Este nombre tiene %L1 bytes: ningún GRF puede contener un nombre tan largo. No se abre para editarlo en su celda, que admite nombres de hasta los %L2 bytes que caben en un GRF. Para reemplazarlo, escriba encima o pegue otro nombre; Supr lo borra.</translation>
    </message>
</context>
<context>
    <name>app::NameTableModel</name>
    <message>
        <source>This name is %L1 bytes long: no GRF can hold a name this long.</source>
        <translation>Este nombre tiene %L1 bytes: ningún GRF puede contener un nombre tan largo.</translation>
    </message>
    <message>
        <source>%1 of %2 names entered</source>
        <translation>%1 de %2 nombres introducidos</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Vehicle Name</source>
        <translation>Nombre del vehículo</translation>
    </message>
    <message>
        <source>Change of text form</source>
        <translation>Cambio de forma del texto</translation>
    </message>
    <message>
        <source>No name in %1: its players see the name for all languages.</source>
        <translation>Sin nombre en %1: los jugadores en ese idioma ven el nombre para todos los idiomas.</translation>
    </message>
    <message>
        <source>No name in %1: its players see the name in %2.</source>
        <translation>Sin nombre en %1: los jugadores en ese idioma ven el nombre en %2.</translation>
    </message>
    <message>
        <source>No name in %1: its players see the game&apos;s own name.</source>
        <translation>Sin nombre en %1: los jugadores en ese idioma ven el nombre propio del juego.</translation>
    </message>
</context>
<context>
    <name>app::TAboutForm</name>
    <message>
        <source>About this program</source>
        <translation>Acerca de este programa</translation>
    </message>
    <message>
        <source>Version %1, released %2</source>
        <translation>Versión %1, publicada el %2</translation>
    </message>
    <message>
        <source>Copyright © %1 the Quorvane developers</source>
        <translation>Copyright © %1 los desarrolladores de Quorvane</translation>
    </message>
    <message>
        <source>Made with C++ and Qt %1</source>
        <translation>Hecho con C++ y Qt %1</translation>
    </message>
    <message>
        <source>E-mail:</source>
        <translation>Correo:</translation>
    </message>
    <message>
        <source>Website:</source>
        <translation>Sitio web:</translation>
    </message>
    <message>
        <source>Quorvane is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License as published by the Free Software Foundation, either version 3 of the License, or (at your option) any later version.

It comes WITHOUT ANY WARRANTY; without even the implied warranty of MERCHANTABILITY or FITNESS FOR A PARTICULAR PURPOSE. The licence&apos;s full text and more: &lt;https://www.gnu.org/licenses/&gt;.</source>
        <translation>Quorvane es software libre: puede redistribuirlo y/o modificarlo según los términos de la Licencia Pública General de GNU publicada por la Free Software Foundation, ya sea la versión 3 de la Licencia o (a su elección) cualquier versión posterior.

Se distribuye SIN NINGUNA GARANTÍA; ni siquiera la garantía implícita de COMERCIABILIDAD o IDONEIDAD PARA UN PROPÓSITO PARTICULAR. El texto completo de la licencia y más: &lt;https://www.gnu.org/licenses/&gt;.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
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
        <translation>Crear/elegir NFO...</translation>
    </message>
    <message>
        <source>Create or select the NFO file (Ctrl+O)</source>
        <translation>Crear o seleccionar el archivo NFO (Ctrl+O)</translation>
    </message>
    <message>
        <source>Save NFO</source>
        <translation>Guardar NFO</translation>
    </message>
    <message>
        <source>Save the names to the NFO file (Ctrl+S)</source>
        <translation>Guardar los nombres en el archivo NFO (Ctrl+S)</translation>
    </message>
    <message>
        <source>Save NFO As...</source>
        <translation>Guardar NFO como...</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Acerca de...</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Find...</source>
        <translation>Buscar...</translation>
    </message>
    <message>
        <source>Replace...</source>
        <translation>Reemplazar...</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Buscar siguiente</translation>
    </message>
    <message>
        <source>Find Previous</source>
        <translation>Buscar anterior</translation>
    </message>
    <message>
        <source>NFO file path:</source>
        <translation>Ruta del archivo NFO:</translation>
    </message>
    <message>
        <source>Climate:</source>
        <translation>Clima:</translation>
    </message>
    <message>
        <source>File ID:</source>
        <translation>ID del archivo:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Descripción:</translation>
    </message>
    <message>
        <source>Copyright:</source>
        <translation>Copyright:</translation>
    </message>
    <message>
        <source>Clear grids</source>
        <translation>Vaciar tablas</translation>
    </message>
    <message>
        <source>GRF Encoding</source>
        <translation>Codificación GRF</translation>
    </message>
    <message>
        <source>GRFCodec file path:</source>
        <translation>Ruta de GRFCodec:</translation>
    </message>
    <message>
        <source>Choose the GRFCodec program</source>
        <translation>Elegir el programa GRFCodec</translation>
    </message>
    <message>
        <source>Make GRF...</source>
        <translation>Crear GRF...</translation>
    </message>
    <message>
        <source>Check in game</source>
        <translation>Comprobar en el juego</translation>
    </message>
    <message>
        <source>Check in game in every climate</source>
        <translation>Comprobar en el juego en cada clima</translation>
    </message>
    <message>
        <source>TTD NFO (*.nfo)</source>
        <translation>NFO de TTD (*.nfo)</translation>
    </message>
    <message>
        <source>Save NFO As</source>
        <translation>Guardar NFO como</translation>
    </message>
    <message>
        <source>GRFCodec (%1)</source>
        <translation>GRFCodec (%1)</translation>
    </message>
    <message>
        <source>Choose the game&apos;s program</source>
        <translation>Elegir el programa del juego</translation>
    </message>
    <message>
        <source>The language whose names the grids show and edit</source>
        <translation>El idioma cuyos nombres muestran y editan las tablas</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Create or select an NFO file</source>
        <translation>Crear o seleccionar un archivo NFO</translation>
    </message>
    <message>
        <source>Try in game</source>
        <translation>Probar en el juego</translation>
    </message>
    <message>
        <source>The GRF ID, four characters: the game tells add-ons apart by it, and two add-ons with the same GRF ID cannot be used together.</source>
        <translation>El ID de GRF, cuatro caracteres: el juego distingue los NewGRF por él, y dos NewGRF con el mismo ID de GRF no se pueden usar juntos.</translation>
    </message>
    <message>
        <source>The add-on&apos;s name in the game&apos;s list of NewGRFs.</source>
        <translation>El nombre del NewGRF en la lista de NewGRF del juego.</translation>
    </message>
    <message>
        <source>Shown as the add-on&apos;s description when it is chosen in the game&apos;s list of NewGRFs.</source>
        <translation>Se muestra como descripción del NewGRF cuando se selecciona en la lista de NewGRF del juego.</translation>
    </message>
    <message>
        <source>TTD add-on (*.grf)</source>
        <translation>NewGRF de TTD (*.grf)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
</context>
<context>
    <name>game</name>
    <message>
        <source>Unicode text, %1 byte</source>
        <translation>Texto Unicode, %1 byte</translation>
    </message>
    <message>
        <source>Unicode text, %1 bytes</source>
        <translation>Texto Unicode, %1 bytes</translation>
    </message>
    <message>
        <source>8-bit text, %1 byte</source>
        <translation>Texto de 8 bits, %1 byte</translation>
    </message>
    <message>
        <source>8-bit text, %1 bytes</source>
        <translation>Texto de 8 bits, %1 bytes</translation>
    </message>
    <message>
        <source>the game shows an empty name here</source>
        <translation>el juego muestra aquí un nombre vacío</translation>
    </message>
    <message>
        <source>the game will show a broken text here</source>
        <translation>el juego mostrará aquí un texto roto</translation>
    </message>
    <message>
        <source>a control character, which the game does not draw</source>
        <translation>un carácter de control, que el juego no dibuja</translation>
    </message>
    <message>
        <source>in the range where the game keeps its own control codes (colours and text substitutions)</source>
        <translation>del rango donde el juego guarda sus propios códigos de control (colores y sustituciones de texto)</translation>
    </message>
    <message>
        <source>a control code in the game (colours and text substitutions)</source>
        <translation>un código de control en el juego (colores y sustituciones de texto)</translation>
    </message>
    <message>
        <source>shown by the game as the euro sign</source>
        <translation>el signo del euro en el juego</translation>
    </message>
    <message>
        <source>shown by the game as Y with diaeresis</source>
        <translation>una Y con diéresis en el juego</translation>
    </message>
    <message>
        <source>drawn by the game as a symbol (an arrow, tick, cross or vehicle sign)</source>
        <translation>un símbolo en el juego (una flecha, marca, cruz o signo de vehículo)</translation>
    </message>
    <message>
        <source>The language file ends in the middle of its strings.</source>
        <translation>El archivo de idioma termina en medio de sus textos.</translation>
    </message>
    <message>
        <source>It is not one of the game&apos;s language files.</source>
        <translation>No es uno de los archivos de idioma del juego.</translation>
    </message>
</context>
<context>
    <name>grfbuild</name>
    <message>
        <source>OpenTTD was not found. Install the game and a base graphics set, or choose the game&apos;s program file.</source>
        <translation>No se encontró OpenTTD. Instale el juego y un conjunto de gráficos base, o elija el archivo de programa del juego.</translation>
    </message>
    <message>
        <source>openttd.exe was looked for in %1, and on PATH.</source>
        <translation>Se buscó openttd.exe en %1 y en el PATH.</translation>
    </message>
    <message>
        <source>OpenTTD was not found. Install the game and a base graphics set, for example with &quot;sudo apt-get install openttd openttd-opengfx&quot;, or choose the game&apos;s program file.</source>
        <translation>No se encontró OpenTTD. Instale el juego y un conjunto de gráficos base, por ejemplo con &quot;sudo apt-get install openttd openttd-opengfx&quot;, o elija el archivo de programa del juego.</translation>
    </message>
    <message>
        <source>The game program &quot;%1&quot; was not found or cannot be run.</source>
        <translation>El programa del juego &quot;%1&quot; no se encontró o no se puede ejecutar.</translation>
    </message>
    <message>
        <source>The game &quot;%1&quot; is a %2 package, which runs in a sandbox with folders of its own; it cannot be started without the game&apos;s own settings, saves and add-ons. Install OpenTTD from the system&apos;s packages (openttd) or choose another program file.</source>
        <translation>El juego &quot;%1&quot; es un paquete %2, que se ejecuta en un entorno aislado con carpetas propias; no se puede iniciar sin la configuración, las partidas guardadas y los NewGRF propios del juego. Instale OpenTTD desde los paquetes del sistema (openttd) o elija otro archivo de programa.</translation>
    </message>
    <message>
        <source>Cannot create a temporary folder for the game: %1</source>
        <translation>No se puede crear una carpeta temporal para el juego: %1</translation>
    </message>
    <message>
        <source>Cannot write the game&apos;s files into &quot;%1&quot;.</source>
        <translation>No se pueden escribir los archivos del juego en &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The game &quot;%1&quot; could not be started: %2</source>
        <translation>No se pudo iniciar el juego &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>The game wrote more than %1 MB while checking in %2, far more than a check needs; it was stopped.</source>
        <translation>El juego escribió más de %1 MB durante la comprobación (%2), mucho más de lo que necesita una comprobación; se detuvo.</translation>
    </message>
    <message>
        <source>The game stopped unexpectedly while checking in %1.</source>
        <translation>El juego se detuvo inesperadamente durante la comprobación (%1).</translation>
    </message>
    <message>
        <source>The game did not finish within 1 second.</source>
        <translation>El juego no terminó en 1 segundo.</translation>
    </message>
    <message>
        <source>The game did not finish within %1 seconds.</source>
        <translation>El juego no terminó en %1 segundos.</translation>
    </message>
    <message>
        <source>GRFCodec cannot be started on &quot;%1&quot;: the console (cmd.exe) would take the part between two &quot;%&quot; for a variable&apos;s name. Rename the file or folder without &quot;%&quot;, or leave the GRFCodec path empty to use the built-in encoder</source>
        <translation>GRFCodec no se puede iniciar con &quot;%1&quot;: la consola (cmd.exe) tomaría la parte entre dos &quot;%&quot; por el nombre de una variable. Cambie el nombre del archivo o la carpeta sin &quot;%&quot;, o deje vacía la ruta de GRFCodec para usar el codificador integrado</translation>
    </message>
    <message>
        <source>&quot;**&quot; includes a binary file, which the built-in encoder cannot encode; set the GRFCodec path to encode this file</source>
        <translation>&quot;**&quot; incluye un archivo binario, que el codificador integrado no puede codificar; indique la ruta de GRFCodec para codificar este archivo</translation>
    </message>
    <message>
        <source>sprite number %1 where %2 was expected; it is encoded as sprite %2</source>
        <translation>número de sprite %1 donde se esperaba %2; se codifica como sprite %2</translation>
    </message>
    <message>
        <source>%1 is a real sprite (a picture from a file), which the built-in encoder cannot encode; set the GRFCodec path to encode this file</source>
        <translation>%1 es un sprite real (una imagen de un archivo), que el codificador integrado no puede codificar; indique la ruta de GRFCodec para codificar este archivo</translation>
    </message>
    <message>
        <source>sprite %1 says %2 bytes but has %3; the %3 bytes are encoded</source>
        <translation>el sprite %1 indica %2 bytes pero tiene %3; se codifican los %3 bytes</translation>
    </message>
    <message>
        <source>Line %1: %2.</source>
        <translation>Línea %1: %2.</translation>
    </message>
    <message>
        <source>Cannot encode &quot;%1&quot;. %2</source>
        <translation>No se puede codificar &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>It is the NFO file being encoded</source>
        <translation>Es el archivo NFO que se está codificando</translation>
    </message>
    <message>
        <source>The console (cmd.exe) could not be started to run GRFCodec in</source>
        <translation>No se pudo iniciar la consola (cmd.exe) para ejecutar GRFCodec en ella</translation>
    </message>
    <message>
        <source>No terminal program found to run GRFCodec in (looked for %1).</source>
        <translation>No se encontró ningún programa de terminal para ejecutar GRFCodec (se buscó %1).</translation>
    </message>
    <message>
        <source>GRFCodec has finished. Press Enter to close this window.</source>
        <translation>GRFCodec ha terminado. Pulse Intro para cerrar esta ventana.</translation>
    </message>
    <message>
        <source>No terminal program could be started to run GRFCodec in (tried %1).</source>
        <translation>No se pudo iniciar ningún programa de terminal para ejecutar GRFCodec (se probó %1).</translation>
    </message>
    <message>
        <source>Cannot create folder &quot;%1&quot;. %2</source>
        <translation>No se puede crear la carpeta &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Cannot create a folder for the game: %1</source>
        <translation>No se puede crear una carpeta para el juego: %1</translation>
    </message>
    <message>
        <source>The game stopped with exit code %1.</source>
        <translation>El juego se detuvo con el código de salida %1.</translation>
    </message>
    <message>
        <source>The game stopped with exit code %1: %2</source>
        <translation>El juego se detuvo con el código de salida %1: %2</translation>
    </message>
    <message>
        <source>Install a base graphics set such as openttd-opengfx.</source>
        <translation>Instale un conjunto de gráficos base como openttd-opengfx.</translation>
    </message>
    <message>
        <source>The game did not run the check script; it needs OpenTTD 13 or later.</source>
        <translation>El juego no ejecutó el script de comprobación; necesita OpenTTD 13 o posterior.</translation>
    </message>
    <message>
        <source>The game ended before the check script had listed every vehicle.</source>
        <translation>El juego terminó antes de que el script de comprobación listara todos los vehículos.</translation>
    </message>
    <message>
        <source>not offered in %1</source>
        <translation>no disponible (%1)</translation>
    </message>
    <message>
        <source>offered</source>
        <translation>disponible</translation>
    </message>
    <message>
        <source>shows something else</source>
        <translation>muestra otra cosa</translation>
    </message>
    <message>
        <source>shows as typed; needs a font set in the game</source>
        <translation>se muestra tal como se escribió; necesita una fuente configurada en el juego</translation>
    </message>
    <message>
        <source>shows as typed</source>
        <translation>se muestra tal como se escribió</translation>
    </message>
    <message>
        <source>Language 0x%1</source>
        <translation>Idioma 0x%1</translation>
    </message>
    <message>
        <source>%1, in %2</source>
        <translation>%1, idioma: %2</translation>
    </message>
    <message>
        <source>the add-on &quot;%1&quot; is active</source>
        <translation>el NewGRF &quot;%1&quot; está activo</translation>
    </message>
    <message>
        <source>the add-on &quot;%1&quot; is disabled in this climate</source>
        <translation>el NewGRF &quot;%1&quot; está desactivado en este clima</translation>
    </message>
    <message>
        <source>the game did not load the add-on</source>
        <translation>el juego no cargó el NewGRF</translation>
    </message>
    <message>
        <source>the game offers 1 vehicle</source>
        <translation>el juego ofrece 1 vehículo</translation>
    </message>
    <message>
        <source>the game offers %1 vehicles</source>
        <translation>el juego ofrece %1 vehículos</translation>
    </message>
    <message>
        <source>%1 of %2 typed names show as typed</source>
        <translation>%1 de %2 nombres escritos se muestran tal como se escribieron</translation>
    </message>
    <message>
        <source>1 name is for a vehicle not offered in %1</source>
        <translation>1 nombre es de un vehículo no disponible (%1)</translation>
    </message>
    <message>
        <source>%1 names are for vehicles not offered in %2</source>
        <translation>%1 nombres son de vehículos no disponibles (%2)</translation>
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
        <translation>El juego dice: %1</translation>
    </message>
    <message>
        <source>%1: the add-on &quot;%2&quot; is disabled in this climate, as made: it is for %3 only.</source>
        <translation>%1: el NewGRF &quot;%2&quot; está desactivado en este clima, como se hizo: es solo para este clima: %3.</translation>
    </message>
    <message>
        <source>The GRF file is damaged: at offset %1 expected %2, found %3</source>
        <translation>El archivo GRF está dañado: en el desplazamiento %1 se esperaba: %2; se encontró: %3</translation>
    </message>
    <message>
        <source>The GRF file is cut short: at offset %1 expected %2, but the file ends at offset %3</source>
        <translation>El archivo GRF está truncado: en el desplazamiento %1 se esperaba: %2, pero el archivo termina en el desplazamiento %3</translation>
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
        <translation>los %1 de datos del sprite real</translation>
    </message>
    <message>
        <source>the next code of the real sprite at offset %1, which decodes to %2</source>
        <translation>el siguiente código del sprite real del desplazamiento %1, que se decodifica en %2</translation>
    </message>
    <message>
        <source>a run of at most %1 in the real sprite at offset %2</source>
        <translation>una serie de como máximo %1 en el sprite real del desplazamiento %2</translation>
    </message>
    <message>
        <source>one of %1</source>
        <translation>una longitud de %1</translation>
    </message>
    <message>
        <source>a run of %1 in the real sprite at offset %2</source>
        <translation>una serie de %1 en el sprite real del desplazamiento %2</translation>
    </message>
    <message>
        <source>the distance of a copy in the real sprite at offset %1</source>
        <translation>la distancia de una copia en el sprite real del desplazamiento %1</translation>
    </message>
    <message>
        <source>a copy of at most %1 from at most %2 back in the real sprite at offset %3</source>
        <translation>una copia de como máximo %1 desde como máximo %2 atrás en el sprite real del desplazamiento %3</translation>
    </message>
    <message>
        <source>one of %1 from %2 back</source>
        <translation>una longitud de %1, %2 atrás</translation>
    </message>
    <message>
        <source>a sprite&apos;s size (2 bytes), or 00 00 after the last</source>
        <translation>el tamaño de un sprite (2 bytes), o 00 00 tras el último</translation>
    </message>
    <message>
        <source>the type of the sprite at offset %1</source>
        <translation>el tipo del sprite del desplazamiento %1</translation>
    </message>
    <message>
        <source>a pseudo-sprite of %1</source>
        <translation>un pseudosprite de %1</translation>
    </message>
    <message>
        <source>the rest of a real sprite&apos;s head (7 bytes)</source>
        <translation>el resto de la cabecera de un sprite real (7 bytes)</translation>
    </message>
    <message>
        <source>a real sprite of at least 8 bytes</source>
        <translation>un sprite real de al menos 8 bytes</translation>
    </message>
    <message>
        <source>a size of %1</source>
        <translation>un tamaño de %1</translation>
    </message>
    <message>
        <source>the sprite section&apos;s offset (4 bytes)</source>
        <translation>el desplazamiento de la sección de sprites (4 bytes)</translation>
    </message>
    <message>
        <source>the offset of a sprite section within the file, which ends at offset %1</source>
        <translation>el desplazamiento de una sección de sprites dentro del archivo, que termina en el desplazamiento %1</translation>
    </message>
    <message>
        <source>one that points to offset %1</source>
        <translation>un valor que apunta al desplazamiento %1</translation>
    </message>
    <message>
        <source>the compression byte 00</source>
        <translation>el byte de compresión 00</translation>
    </message>
    <message>
        <source>a sprite&apos;s size (4 bytes), or 00 00 00 00 after the last</source>
        <translation>el tamaño de un sprite (4 bytes), o 00 00 00 00 tras el último</translation>
    </message>
    <message>
        <source>a sprite reference of 4 bytes</source>
        <translation>una referencia de sprite de 4 bytes</translation>
    </message>
    <message>
        <source>the sprite section ID of a real sprite (4 bytes)</source>
        <translation>el ID de sección de sprites de un sprite real (4 bytes)</translation>
    </message>
    <message>
        <source>a pseudo-sprite (FF) or a reference to a real sprite (FD)</source>
        <translation>un pseudosprite (FF) o una referencia a un sprite real (FD)</translation>
    </message>
    <message>
        <source>a sprite section ID (4 bytes), or 00 00 00 00 after the last</source>
        <translation>un ID de sección de sprites (4 bytes), o 00 00 00 00 tras el último</translation>
    </message>
    <message>
        <source>the size of a sprite section entry (4 bytes)</source>
        <translation>el tamaño de una entrada de la sección de sprites (4 bytes)</translation>
    </message>
    <message>
        <source>a sprite section entry of %1</source>
        <translation>una entrada de la sección de sprites de %1</translation>
    </message>
    <message>
        <source>sprite 0 (04 00 00 00 FF and the sprite count)</source>
        <translation>el sprite 0 (04 00 00 00 FF y el número de sprites)</translation>
    </message>
    <message>
        <source>another sprite</source>
        <translation>otro sprite</translation>
    </message>
    <message>
        <source>the end of the sprites</source>
        <translation>el final de los sprites</translation>
    </message>
    <message>
        <source>This is not a GRF file: at offset 0 expected sprite 0 (04 00 FF and the sprite count) or the signature of GRF container version 2 (00 00 47 52 46 82 0D 0A 1A 0A)</source>
        <translation>Esto no es un archivo GRF: en el desplazamiento 0 se esperaba el sprite 0 (04 00 FF y el número de sprites) o la firma del contenedor GRF versión 2 (00 00 47 52 46 82 0D 0A 1A 0A)</translation>
    </message>
</context>
<context>
    <name>nfo</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; no es un valor entero válido</translation>
    </message>
    <message>
        <source>Version/Copyright line not found</source>
        <translation>No se encontró la línea de versión/copyright</translation>
    </message>
    <message>
        <source>Line %1: %2.</source>
        <translation>Línea %1: %2.</translation>
    </message>
    <message>
        <source>the line has more than %1 characters, more than any sprite needs: a sprite holds at most %2 bytes</source>
        <translation>la línea tiene más de %1 caracteres, más de lo que necesita cualquier sprite: un sprite contiene como máximo %2 bytes</translation>
    </message>
    <message>
        <source>the file is empty; GRFCodec needs a first line beginning with &quot;// &quot;</source>
        <translation>el archivo está vacío; GRFCodec necesita una primera línea que empiece por &quot;// &quot;</translation>
    </message>
    <message>
        <source>GRFCodec needs a first line beginning with &quot;// &quot;; found %1</source>
        <translation>GRFCodec necesita una primera línea que empiece por &quot;// &quot;; se encontró %1</translation>
    </message>
    <message>
        <source>after %1 GRFCodec skips this line as the format line; found %2</source>
        <translation>tras %1 GRFCodec salta esta línea como línea de formato; se encontró %2</translation>
    </message>
    <message>
        <source>after %1 GRFCodec reads no sprite until a line beginning with &quot;// Format: &quot;, and there is none</source>
        <translation>tras %1 GRFCodec no lee ningún sprite hasta una línea que empiece por &quot;// Format: &quot;, y no hay ninguna</translation>
    </message>
    <message>
        <source>after %1 GRFCodec skips every line up to the one beginning with &quot;// Format: &quot;, this one too; found %2</source>
        <translation>tras %1 GRFCodec salta todas las líneas hasta la que empieza por &quot;// Format: &quot;, también esta; se encontró %2</translation>
    </message>
    <message>
        <source>sprite number %1 is larger than GRFCodec reads</source>
        <translation>el número de sprite %1 es mayor de lo que lee GRFCodec</translation>
    </message>
    <message>
        <source>%1 adds a form to a real sprite, and no real sprite comes before it</source>
        <translation>%1 añade una forma a un sprite real, y no hay ningún sprite real antes</translation>
    </message>
    <message>
        <source>a byte count was expected after &quot;*&quot;; found %1</source>
        <translation>se esperaba un número de bytes tras &quot;*&quot;; se encontró %1</translation>
    </message>
    <message>
        <source>byte count %1 is larger than GRFCodec reads</source>
        <translation>el número de bytes %1 es mayor de lo que lee GRFCodec</translation>
    </message>
    <message>
        <source>GRFCodec reads quoted text on a line that continues a sprite only in files of Info version 5 or later; found %1</source>
        <translation>GRFCodec solo lee texto entre comillas en una línea que continúa un sprite en archivos de Info version 5 o posterior; se encontró %1</translation>
    </message>
    <message>
        <source>found %1 where a sprite line &quot;N * SIZE XX XX ...&quot; or a comment was expected; hex pairs continue a sprite only after its first byte</source>
        <translation>se encontró %1 donde se esperaba una línea de sprite &quot;N * SIZE XX XX ...&quot; o un comentario; los pares hexadecimales solo continúan un sprite tras su primer byte</translation>
    </message>
    <message>
        <source>found %1 where a sprite line &quot;N * SIZE XX XX ...&quot; or a comment was expected</source>
        <translation>se encontró %1 donde se esperaba una línea de sprite &quot;N * SIZE XX XX ...&quot; o un comentario</translation>
    </message>
    <message>
        <source>%1 is not a hex pair; each byte is two of the digits 0-9 and A-F, with a space or tab between bytes</source>
        <translation>%1 no es un par hexadecimal; cada byte son dos de los dígitos 0-9 y A-F, con un espacio o tabulador entre bytes</translation>
    </message>
    <message>
        <source>sprite %1 has more than %2 bytes, the most a sprite holds in a GRF of container version 1</source>
        <translation>el sprite %1 tiene más de %2 bytes, lo máximo que cabe en un sprite en un GRF de contenedor versión 1</translation>
    </message>
    <message>
        <source>the quoted text %1 has no closing quote on its line</source>
        <translation>el texto entre comillas %1 no tiene comillas de cierre en su línea</translation>
    </message>
    <message>
        <source>the escape %1 in quoted text is not one GRFCodec reads; \U takes up to four hex digits</source>
        <translation>GRFCodec no lee la secuencia de escape %1 en texto entre comillas; \U admite hasta cuatro dígitos hexadecimales</translation>
    </message>
    <message>
        <source>the escape %1 in quoted text is not one GRFCodec reads; it reads \n, \&quot;, \\, \XX and \UXXXX</source>
        <translation>GRFCodec no lee la secuencia de escape %1 en texto entre comillas; lee \n, \&quot;, \\, \XX y \UXXXX</translation>
    </message>
    <message>
        <source>the escape %1 is read by GRFCodec only in files of Info version 7 or later</source>
        <translation>GRFCodec solo lee la secuencia de escape %1 en archivos de Info version 7 o posterior</translation>
    </message>
    <message>
        <source>the escape %1 is not one GRFCodec reads; \b, \w and \d take a decimal number, &quot;x&quot; and a hexadecimal one, or (\w and \d) a date</source>
        <translation>GRFCodec no lee la secuencia de escape %1; \b, \w y \d admiten un número decimal, &quot;x&quot; y uno hexadecimal, o (\w y \d) una fecha</translation>
    </message>
    <message>
        <source>the escape %1 holds a value larger than %2</source>
        <translation>la secuencia de escape %1 contiene un valor mayor que %2</translation>
    </message>
    <message>
        <source>the escape %1 is not one GRFCodec knows</source>
        <translation>GRFCodec no conoce la secuencia de escape %1</translation>
    </message>
    <message>
        <source>sprite %1 has no bytes</source>
        <translation>el sprite %1 no tiene bytes</translation>
    </message>
</context>
<context>
    <name>settings</name>
    <message>
        <source>Unable to write to %1 (%2).</source>
        <translation>No se puede escribir en %1 (%2).</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>No se puede escribir en %1</translation>
    </message>
</context>
<context>
    <name>storage</name>
    <message>
        <source>Stream write error (%1).</source>
        <translation>Error de escritura en el flujo (%1).</translation>
    </message>
    <message>
        <source>Stream write error (%1). The file could not be put back as it was; its previous content is kept in &quot;%2&quot;.</source>
        <translation>Error de escritura en el flujo (%1). No se pudo dejar el archivo como estaba; su contenido anterior se conserva en &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>No se puede crear el archivo &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>No se puede abrir el archivo &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>It is a named pipe, not a regular file</source>
        <translation>Es una tubería con nombre, no un archivo normal</translation>
    </message>
    <message>
        <source>It is a character device, not a regular file</source>
        <translation>Es un dispositivo de caracteres, no un archivo normal</translation>
    </message>
    <message>
        <source>It is a block device, not a regular file</source>
        <translation>Es un dispositivo de bloques, no un archivo normal</translation>
    </message>
    <message>
        <source>It is a socket, not a regular file</source>
        <translation>Es un socket, no un archivo normal</translation>
    </message>
    <message>
        <source>It holds %1 bytes, too many to load into memory</source>
        <translation>Tiene %1 bytes, demasiados para cargarlo en memoria</translation>
    </message>
    <message>
        <source>It is a device, not a regular file</source>
        <translation>Es un dispositivo, no un archivo normal</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; is reserved by Windows for a device</source>
        <translation>Windows reserva el nombre &quot;%1&quot; para un dispositivo</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; ends in a dot, which Windows does not keep in a file name</source>
        <translation>El nombre &quot;%1&quot; termina en punto, que Windows no conserva en un nombre de archivo</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; ends in a space, which Windows does not keep in a file name</source>
        <translation>El nombre &quot;%1&quot; termina en espacio, que Windows no conserva en un nombre de archivo</translation>
    </message>
    <message>
        <source>It is a folder, not a regular file</source>
        <translation>Es una carpeta, no un archivo normal</translation>
    </message>
    <message>
        <source>It is not a regular file</source>
        <translation>No es un archivo normal</translation>
    </message>
</context>
</TS>
