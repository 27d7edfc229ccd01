<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>cannot start the window program &quot;%1&quot;: %2</source>
        <translation>não é possível iniciar o programa de janela &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>cannot start the program &quot;%1&quot;: %2</source>
        <translation>não é possível iniciar o programa &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>--interface-language needs a language code, such as de or pt_BR</source>
        <translation>--interface-language precisa de um código de idioma, como de ou pt_BR</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opção desconhecida &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--make-grf needs the NFO file to encode</source>
        <translation>--make-grf precisa do arquivo NFO a codificar</translation>
    </message>
    <message>
        <source>--make-grf takes an NFO file and a GRF file, no more</source>
        <translation>--make-grf aceita um arquivo NFO e um arquivo GRF, não mais</translation>
    </message>
    <message>
        <source>only one NFO file can be opened</source>
        <translation>só é possível abrir um arquivo NFO</translation>
    </message>
    <message>
        <source>%1:%2: warning: %3</source>
        <extracomment>As compilers say it, so that editors find the line: FILE:LINE: warning: TEXT</extracomment>
        <translation>%1:%2: aviso: %3</translation>
    </message>
    <message>
        <source>%1: warning: %2 more warnings not shown</source>
        <translation>%1: aviso: mais %2 avisos não mostrados</translation>
    </message>
    <message>
        <source>%1:%2: error: %3</source>
        <extracomment>As compilers say it, so that editors find the line: FILE:LINE: error: TEXT</extracomment>
        <translation>%1:%2: erro: %3</translation>
    </message>
    <message>
        <source>Try &apos;quorvane --help&apos; for more information.</source>
        <translation>Experimente &apos;quorvane --help&apos; para mais informações.</translation>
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
        <translation>Uso: quorvane [ARQUIVO.nfo|ARQUIVO.grf]
     quorvane --make-grf NOME.nfo [SAIDA.grf]
     quorvane --check-in-game NOME.nfo|NOME.grf [CLIMA] [--language NOME]
     quorvane --play NOME.nfo [CLIMA] [--language NOME]

Edita nomes de substituição dos veículos originais do TTD e os salva como
arquivo NFO, a forma de texto de um complemento GRF (NewGRF).

  ARQUIVO.nfo          abrir este arquivo NFO na janela
  ARQUIVO.grf          abrir o GRF deste NewGRF na janela, para salvá-lo como
                       NFO
  --make-grf NOME.nfo [SAIDA.grf]
                       codificar NOME.nfo em SAIDA.grf (NOME.grf ao lado
                       quando não informado) com o codificador embutido, sem
                       janela; os avisos vão para a saída de erro padrão
  --check-in-game NOME.nfo|NOME.grf [CLIMA]
                       executar o jogo instalado com o NewGRF e listar o que
                       ele mostra para cada veículo; CLIMA é temperate,
                       arctic, tropical, toyland ou all; --language russian
                       executa o jogo nesse idioma e compara o que seus
                       jogadores veem, --language all cada idioma em que o
                       arquivo tem nomes
  --play NOME.nfo [CLIMA] [--language NOME]
                       iniciar o jogo instalado em uma janela com um novo
                       jogo em CLIMA (o do arquivo quando não informado) e o
                       NewGRF ativo, em uma pasta de jogo própria, no idioma
                       NOME (seu arquivo de idioma, como russian); retorna
                       assim que o jogo está rodando (0), 1 quando não pôde
                       ser iniciado
  -h, --help           mostrar esta ajuda e sair
  --version            mostrar a versão e sair

Status de saída de --make-grf: 0 quando o arquivo GRF é gravado, 1 quando não
é, 2 para uma linha de comando incorreta.
</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Vehicle Name Editor</source>
        <extracomment>The desktop entry&apos;s GenericName: what kind of program Quorvane is, in a few words.</extracomment>
        <translation>Editor de nomes de veículos</translation>
    </message>
    <message>
        <source>Give TTD&apos;s original vehicles new names and write them as an NFO add-on for GRFCodec</source>
        <extracomment>The desktop entry&apos;s Comment, shown as the program&apos;s tooltip in menus.</extracomment>
        <translation>Dar novos nomes aos veículos originais do TTD e gravá-los como NewGRF em formato NFO para o GRFCodec</translation>
    </message>
</context>
<context>
    <name>EditHistory</name>
    <message>
        <source>Change climate</source>
        <translation>Alterar clima</translation>
    </message>
</context>
<context>
    <name>ErrorBox</name>
    <message>
        <source>An unexpected error occurred</source>
        <translation>Ocorreu um erro inesperado</translation>
    </message>
    <message>
        <source>There is not enough memory to complete this operation</source>
        <translation>Não há memória suficiente para concluir esta operação</translation>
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
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>All climates</source>
        <translation>Todos os climas</translation>
    </message>
</context>
<context>
    <name>GridClipboard</name>
    <message>
        <source>Paste</source>
        <translation>Colar</translation>
    </message>
    <message>
        <source>%1 of %2 lines does not fit</source>
        <translation>%1 de %2 linhas não cabe</translation>
    </message>
    <message>
        <source>%1 of %2 lines do not fit</source>
        <translation>%1 de %2 linhas não cabem</translation>
    </message>
    <message>
        <source>Nothing was pasted: %1 below row %3; the last row is %4.</source>
        <translation>Nada foi colado: %1 abaixo da linha %3; a última linha é a %4.</translation>
    </message>
    <message>
        <source>Nothing was pasted: line %1, character %2: %3</source>
        <translation>Nada foi colado: linha %1, caractere %2: %3</translation>
    </message>
    <message>
        <source>The first line, &quot;%1&quot;, was left out: it does not fit the lines below it, as a heading does not. The other lines were pasted.</source>
        <translation>A primeira linha, &quot;%1&quot;, foi deixada de fora: ela não combina com as linhas abaixo, como um cabeçalho. As outras linhas foram coladas.</translation>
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
        <translation>Todos os idiomas</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>all languages</source>
        <translation>todos os idiomas</translation>
    </message>
</context>
<context>
    <name>NameCellDelegate</name>
    <message>
        <source>A name edited in its cell holds at most %L1 characters: no GRF can hold a longer one.</source>
        <translation>Um nome editado na sua célula tem no máximo %L1 caracteres: nenhum GRF comporta um mais longo.</translation>
    </message>
</context>
<context>
    <name>TextBinding</name>
    <message>
        <source>NUL (%1) cannot be stored in an NFO file.</source>
        <translation>NUL (%1) não pode ser salvo em um arquivo NFO.</translation>
    </message>
    <message>
        <source>%1 is half of a character and cannot be stored in an NFO file.</source>
        <translation>%1 é meio caractere e não pode ser salvo em um arquivo NFO.</translation>
    </message>
    <message>
        <source>“%1” (%2) cannot be part of the file ID; only Latin-1 characters can.</source>
        <translation>“%1” (%2) não pode fazer parte do ID do arquivo; só caracteres Latin-1 podem.</translation>
    </message>
    <message>
        <source>“%1” (%2) cannot be stored in an NFO file.</source>
        <translation>“%1” (%2) não pode ser salvo em um arquivo NFO.</translation>
    </message>
    <message>
        <source>Store as Unicode text</source>
        <translation>Salvar como texto Unicode</translation>
    </message>
    <message>
        <source>Store as 8-bit text</source>
        <translation>Salvar como texto de 8 bits</translation>
    </message>
</context>
<context>
    <name>VehicleHints</name>
    <message>
        <source>This text is the Unicode marker (C3 9E) alone: %1.</source>
        <translation>Este texto é só o marcador Unicode (C3 9E): %1.</translation>
    </message>
    <message>
        <source>Its bytes begin with the Unicode marker (C3 9E), but the rest is not valid UTF-8: %1.</source>
        <translation>Seus bytes começam com o marcador Unicode (C3 9E), mas o resto não é UTF-8 válido: %1.</translation>
    </message>
    <message>
        <source>“%1” (%2) is %3.</source>
        <translation>“%1” (%2) é %3.</translation>
    </message>
    <message>
        <source>Character %1 is %2.</source>
        <translation>O caractere %1 é %2.</translation>
    </message>
    <message>
        <source>Byte %1 is %2.</source>
        <translation>O byte %1 é %2.</translation>
    </message>
    <message>
        <source>Offered in %1.</source>
        <translation>Disponível: %1.</translation>
    </message>
    <message>
        <source>Not offered in %1: players in this climate will not see the name.</source>
        <translation>Indisponível: %1 – os jogadores neste clima não verão o nome.</translation>
    </message>
    <message>
        <source>The game will not print every character here as typed:</source>
        <translation>O jogo não mostrará aqui cada caractere como foi digitado:</translation>
    </message>
    <message>
        <source>The game&apos;s own sprite font has no letters beyond Latin-1: players see &quot;?&quot; for the others here (Cyrillic, for example) unless they set a TrueType font that has them in openttd.cfg (small_font, medium_font and large_font), or play a game version that ships such fonts (OpenTTD 14 and later, for Latin, Greek and Cyrillic).</source>
        <translation>A fonte de sprites própria do jogo não tem letras além do Latin-1: os jogadores veem &quot;?&quot; aqui no lugar das outras (cirílico, por exemplo), a menos que definam em openttd.cfg uma fonte TrueType que as tenha (small_font, medium_font e large_font), ou joguem uma versão do jogo que traga essas fontes (OpenTTD 14 e posteriores, para latim, grego e cirílico).</translation>
    </message>
    <message>
        <source>Some names have letters beyond Latin-1, which the game&apos;s own sprite font lacks: players see &quot;?&quot; for them unless they set a TrueType font that has them in openttd.cfg (small_font, medium_font and large_font), or play a game version that ships such fonts (OpenTTD 14 and later, for Latin, Greek and Cyrillic).</source>
        <translation>Alguns nomes têm letras além do Latin-1, que faltam na fonte de sprites própria do jogo: os jogadores veem &quot;?&quot; no lugar delas, a menos que definam em openttd.cfg uma fonte TrueType que as tenha (small_font, medium_font e large_font), ou joguem uma versão do jogo que traga essas fontes (OpenTTD 14 e posteriores, para latim, grego e cirílico).</translation>
    </message>
</context>
<context>
    <name>app</name>
    <message>
        <source>The file &quot;%1&quot; is neither an .nfo nor a .grf file.</source>
        <translation>O arquivo &quot;%1&quot; não é um arquivo .nfo nem .grf.</translation>
    </message>
    <message>
        <source>Unknown climate &quot;%1&quot;; use temperate, arctic, tropical, toyland or all.</source>
        <translation>Clima desconhecido &quot;%1&quot;; use temperate, arctic, tropical, toyland ou all.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not an .nfo file.</source>
        <translation>O arquivo &quot;%1&quot; não é um arquivo .nfo.</translation>
    </message>
    <message>
        <source>Unknown climate &quot;%1&quot;; use temperate, arctic, tropical or toyland.</source>
        <translation>Clima desconhecido &quot;%1&quot;; use temperate, arctic, tropical ou toyland.</translation>
    </message>
    <message>
        <source>The game ended as soon as it started.</source>
        <translation>O jogo terminou logo ao iniciar.</translation>
    </message>
    <message>
        <source>The game ended as soon as it started: %1</source>
        <translation>O jogo terminou logo ao iniciar: %1</translation>
    </message>
    <message>
        <source>The game runs as process %1.</source>
        <translation>O jogo está rodando como processo %1.</translation>
    </message>
    <message>
        <source>Its folder &quot;%1&quot; is removed when Quorvane next starts after the game has ended.</source>
        <translation>A pasta dele, &quot;%1&quot;, será removida na próxima vez que o Quorvane iniciar depois que o jogo terminar.</translation>
    </message>
    <message>
        <source>Usage: quorvane --play NAME.nfo [temperate|arctic|tropical|toyland] [--language NAME|all]</source>
        <translation>Uso: quorvane --play NOME.nfo [temperate|arctic|tropical|toyland] [--language NOME|all]</translation>
    </message>
    <message>
        <source>Unknown language &quot;%1&quot;; use the name of one of the game&apos;s language files, such as russian, or all.</source>
        <translation>Idioma desconhecido &quot;%1&quot;; use o nome de um dos arquivos de idioma do jogo, como russian, ou all.</translation>
    </message>
    <message>
        <source>Usage: quorvane --check-in-game NAME.nfo|NAME.grf [temperate|arctic|tropical|toyland|all] [--language LANGUAGE|all]</source>
        <translation>Uso: quorvane --check-in-game NOME.nfo|NOME.grf [temperate|arctic|tropical|toyland|all] [--language IDIOMA|all]</translation>
    </message>
    <message>
        <source>Unknown language &quot;%1&quot;; use the name of one of the game&apos;s language files, such as russian or english_US, or all.</source>
        <translation>Idioma desconhecido &quot;%1&quot;; use o nome de um dos arquivos de idioma do jogo, como russian ou english_US, ou all.</translation>
    </message>
    <message>
        <source>The names in %1 are not checked: the game has no such language.</source>
        <translation>Nomes não verificados (%1): o jogo não tem esse idioma.</translation>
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
        <translation>Sem título</translation>
    </message>
</context>
<context>
    <name>app::DocumentCommands</name>
    <message>
        <source>Save changes to %1?</source>
        <translation>Salvar as alterações em %1?</translation>
    </message>
    <message>
        <source>Save changes?</source>
        <translation>Salvar as alterações?</translation>
    </message>
    <message>
        <source>Save changes to %1 first?</source>
        <translation>Salvar primeiro as alterações em %1?</translation>
    </message>
    <message>
        <source>Save changes first?</source>
        <translation>Salvar primeiro as alterações?</translation>
    </message>
    <message>
        <source>Continue without saving</source>
        <translation>Continuar sem salvar</translation>
    </message>
    <message>
        <source>%1
The folder does not exist.</source>
        <translation>%1
A pasta não existe.</translation>
    </message>
    <message>
        <source>%1
This file does not exist.
Do you want to create it?</source>
        <translation>%1
Este arquivo não existe.
Deseja criá-lo?</translation>
    </message>
    <message>
        <source>No recent files</source>
        <translation>Nenhum arquivo recente</translation>
    </message>
    <message>
        <source>%1
This file no longer exists; it has been taken off the recent files.</source>
        <translation>%1
Este arquivo não existe mais; ele foi retirado dos arquivos recentes.</translation>
    </message>
    <message>
        <source>A save of %1 started %2 did not finish. What the file held before it is kept in &quot;%3&quot;.
Put that back into the file instead of saving?</source>
        <translation>Um salvamento de %1 iniciado em %2 não terminou. O que o arquivo continha antes está guardado em &quot;%3&quot;.
Devolver isso ao arquivo em vez de salvar?</translation>
    </message>
    <message>
        <source>A save of %1 started %2 did not finish. What the file held before it is kept in &quot;%3&quot;.
Put that back into the file before opening it?</source>
        <translation>Um salvamento de %1 iniciado em %2 não terminou. O que o arquivo continha antes está guardado em &quot;%3&quot;.
Devolver isso ao arquivo antes de abri-lo?</translation>
    </message>
    <message>
        <source>%1 was changed by another program. Reload it, or overwrite it?</source>
        <translation>%1 foi alterado por outro programa. Recarregá-lo ou sobrescrevê-lo?</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Recarregar</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Sobrescrever</translation>
    </message>
    <message>
        <source>An NFO without their image files cannot hold the real sprites of %1 (%2 real sprites). Go on without them?</source>
        <translation>Um NFO sem os arquivos de imagem deles não pode conter os sprites reais de %1 (%2 sprites reais). Continuar sem eles?</translation>
    </message>
    <message>
        <source>Go on without them</source>
        <translation>Continuar sem eles</translation>
    </message>
    <message>
        <source>%1 was not read completely: saving replaces %2 lines that Quorvane does not keep, the first of them line %3: &quot;%4&quot;. Save anyway?</source>
        <translation>%1 não foi lido por completo: salvar substitui %2 linhas que o Quorvane não mantém, a primeira delas a linha %3: &quot;%4&quot;. Salvar mesmo assim?</translation>
    </message>
    <message>
        <source>%1 was not read completely: the NFO saved from it leaves out %2 of its lines that Quorvane does not keep. Save anyway?</source>
        <translation>%1 não foi lido por completo: o NFO salvo a partir dele deixa de fora %2 das suas linhas que o Quorvane não mantém. Salvar mesmo assim?</translation>
    </message>
    <message>
        <source>Saving %1:
%2
Save anyway?</source>
        <translation>Ao salvar %1:
%2
Salvar mesmo assim?</translation>
    </message>
    <message>
        <source>Line %1 counts the sprites after it, and a sprite is added or taken out among them: Quorvane cannot tell whether that count should change, and leaves it as it is.</source>
        <translation>A linha %1 conta os sprites depois dela, e um sprite é acrescentado ou retirado entre eles: o Quorvane não tem como saber se essa contagem deve mudar e a deixa como está.</translation>
    </message>
    <message>
        <source>The file has labels (action 10), so the count of a skip may be a label&apos;s number: Quorvane leaves the counts of its skips as they are.</source>
        <translation>O arquivo tem rótulos (action 10), então a contagem de um salto pode ser o número de um rótulo: o Quorvane deixa as contagens dos seus saltos como estão.</translation>
    </message>
    <message>
        <source>The skip in line %1 would have to cover %2 sprites, more than the 255 it can count: its count is left as it is.</source>
        <translation>O salto na linha %1 teria de cobrir %2 sprites, mais do que os 255 que ele pode contar: sua contagem fica como está.</translation>
    </message>
    <message>
        <source>The file&apos;s GRF version holds no names in language 0x%1: they are not saved.</source>
        <translation>A versão GRF do arquivo não comporta nomes no idioma 0x%1: eles não são salvos.</translation>
    </message>
    <message>
        <source>The climate condition in line %1 is in a form of the file&apos;s own: saving rewrites it as Quorvane writes it.</source>
        <translation>A condição de clima na linha %1 está em uma forma própria do arquivo: salvar a reescreve como o Quorvane a escreve.</translation>
    </message>
    <message>
        <source>Names in a language that only GRF version %1 holds make the file one of version %1: every player sees the same names, but the file&apos;s other sprites may mean something else to the game in that version.</source>
        <translation>Nomes em um idioma que só a versão GRF %1 comporta tornam o arquivo um da versão %1: todos os jogadores veem os mesmos nomes, mas os outros sprites do arquivo podem significar outra coisa para o jogo nessa versão.</translation>
    </message>
    <message>
        <source>An NFO without its image file cannot hold the real sprite of %1 (1 real sprite). Go on without it?</source>
        <translation>Um NFO sem o arquivo de imagem dele não pode conter o sprite real de %1 (1 sprite real). Continuar sem ele?</translation>
    </message>
    <message>
        <source>Go on without it</source>
        <translation>Continuar sem ele</translation>
    </message>
</context>
<context>
    <name>app::EditHistory</name>
    <message>
        <source>Edit name</source>
        <translation>Editar nome</translation>
    </message>
    <message>
        <source>Typing</source>
        <translation>Digitação</translation>
    </message>
</context>
<context>
    <name>app::FindBar</name>
    <message>
        <source>Find:</source>
        <translation>Localizar:</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Previous match (Shift+F3)</source>
        <translation>Ocorrência anterior (Shift+F3)</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Próxima</translation>
    </message>
    <message>
        <source>Next match (F3)</source>
        <translation>Próxima ocorrência (F3)</translation>
    </message>
    <message>
        <source>Close (Esc)</source>
        <translation>Fechar (Esc)</translation>
    </message>
    <message>
        <source>Replace with:</source>
        <translation>Substituir por:</translation>
    </message>
    <message>
        <source>in</source>
        <translation>em</translation>
    </message>
    <message>
        <source>All tabs</source>
        <translation>Todas as abas</translation>
    </message>
    <message>
        <source>Replace all</source>
        <translation>Substituir tudo</translation>
    </message>
    <message>
        <source>Every language</source>
        <translation>Todos os idiomas</translation>
    </message>
    <message>
        <source>Find and replace in the names of every language, not only in the one shown</source>
        <translation>Localizar e substituir nos nomes de todos os idiomas, não só no mostrado</translation>
    </message>
</context>
<context>
    <name>app::FindCommands</name>
    <message>
        <source>No matches</source>
        <translation>Nenhuma ocorrência</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>1 match</source>
        <translation>1 ocorrência</translation>
    </message>
    <message>
        <source>%1 matches</source>
        <translation>%1 ocorrências</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Substituir</translation>
    </message>
    <message>
        <source>No name changed</source>
        <translation>Nenhum nome alterado</translation>
    </message>
    <message>
        <source>1 name changed</source>
        <translation>1 nome alterado</translation>
    </message>
    <message>
        <source>%1 names changed</source>
        <translation>%1 nomes alterados</translation>
    </message>
</context>
<context>
    <name>app::GameCheckDialog</name>
    <message>
        <source>Check in game</source>
        <translation>Verificar no jogo</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Running the game in %1 (%2 of %3)...</source>
        <translation>Executando o jogo: %1 (%2 de %3)...</translation>
    </message>
    <message>
        <source>The check was cancelled.</source>
        <translation>A verificação foi cancelada.</translation>
    </message>
    <message>
        <source>The check could not be finished.</source>
        <translation>Não foi possível concluir a verificação.</translation>
    </message>
    <message>
        <source>The game shows the names as typed.</source>
        <translation>O jogo mostra os nomes como foram digitados.</translation>
    </message>
    <message>
        <source>The game does not show every name as typed.</source>
        <translation>O jogo não mostra cada nome como foi digitado.</translation>
    </message>
</context>
<context>
    <name>app::GameCheckModel</name>
    <message>
        <source>The game shows something else than was typed</source>
        <translation>O jogo mostra algo diferente do que foi digitado</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>sim</translation>
    </message>
    <message>
        <source>no</source>
        <translation>não</translation>
    </message>
    <message>
        <source>Climate</source>
        <translation>Clima</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Classe</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Name typed</source>
        <translation>Nome digitado</translation>
    </message>
    <message>
        <source>Name in the game</source>
        <translation>Nome no jogo</translation>
    </message>
    <message>
        <source>Offered</source>
        <translation>Disponível</translation>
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
        <translation>O jogo terminou logo ao iniciar.</translation>
    </message>
    <message>
        <source>The game ended as soon as it started: %1</source>
        <translation>O jogo terminou logo ao iniciar: %1</translation>
    </message>
</context>
<context>
    <name>app::GrfCommands</name>
    <message>
        <source>There is no NFO file to encode yet: create or select one, then save the names</source>
        <translation>Ainda não há arquivo NFO para codificar: crie ou selecione um e depois salve os nomes</translation>
    </message>
    <message>
        <source>There is no NFO file to check yet: create or select one, then save the names</source>
        <translation>Ainda não há arquivo NFO para verificar: crie ou selecione um e depois salve os nomes</translation>
    </message>
    <message>
        <source>Choose the game&apos;s program file now?</source>
        <translation>Escolher agora o arquivo de programa do jogo?</translation>
    </message>
    <message>
        <source>There is no NFO file to try yet: create or select one, then save the names</source>
        <translation>Ainda não há arquivo NFO para testar: crie ou selecione um e depois salve os nomes</translation>
    </message>
    <message>
        <source>%1 holds %2 real sprites, which the NFO does not hold: making the GRF replaces it without them. Replace it?</source>
        <translation>%1 contém %2 sprites reais, que o NFO não contém: criar o GRF o substitui sem eles. Substituir?</translation>
    </message>
    <message>
        <source>Replace it</source>
        <translation>Substituir</translation>
    </message>
    <message>
        <source>%1 holds 1 real sprite, which the NFO does not hold: making the GRF replaces it without it. Replace it?</source>
        <translation>%1 contém 1 sprite real, que o NFO não contém: criar o GRF o substitui sem esse sprite. Substituir?</translation>
    </message>
</context>
<context>
    <name>app::GrfReportDialog</name>
    <message>
        <source>Make GRF</source>
        <translation>Criar GRF</translation>
    </message>
    <message>
        <source>GRF file written: %1
%2 sprites, %3 names, %4 bytes.</source>
        <translation>Arquivo GRF gravado: %1
%2 sprites, %3 nomes, %4 bytes.</translation>
    </message>
    <message>
        <source>1 warning; the bytes found are encoded:</source>
        <translation>1 aviso; os bytes encontrados são codificados:</translation>
    </message>
    <message>
        <source>%1 warnings; the bytes found are encoded:</source>
        <translation>%1 avisos; os bytes encontrados são codificados:</translation>
    </message>
    <message>
        <source>... and %1 more.</source>
        <translation>... e mais %1.</translation>
    </message>
    <message>
        <source>Copy to the game&apos;s NewGRF folder</source>
        <translation>Copiar para a pasta de NewGRF do jogo</translation>
    </message>
    <message>
        <source>Change folder...</source>
        <translation>Alterar pasta...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>The game&apos;s NewGRF folder: %1</source>
        <translation>Pasta de NewGRF do jogo: %1</translation>
    </message>
    <message>
        <source>The game reads add-ons from %1 folders; the copy asks which one.</source>
        <translation>O jogo lê NewGRFs de %1 pastas; a cópia pergunta qual delas.</translation>
    </message>
    <message>
        <source>The game&apos;s NewGRF folder</source>
        <translation>Pasta de NewGRF do jogo</translation>
    </message>
    <message>
        <source>The game reads add-ons from each of these folders. Copy to:</source>
        <translation>O jogo lê NewGRFs de cada uma destas pastas. Copiar para:</translation>
    </message>
    <message>
        <source>%1 in %2 is a link to %3. Replace the link with the new GRF?</source>
        <translation>%1 em %2 é um link para %3. Substituir o link pelo novo GRF?</translation>
    </message>
    <message>
        <source>%1 is already in %2. Replace it?</source>
        <translation>%1 já está em %2. Substituir?</translation>
    </message>
    <message>
        <source>Copied to %1.</source>
        <translation>Copiado para %1.</translation>
    </message>
</context>
<context>
    <name>app::GridCommands</name>
    <message>
        <source>Cut</source>
        <translation>Recortar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Clear grids</source>
        <translation>Limpar tabelas</translation>
    </message>
    <message>
        <source>Clear only the names for all languages, or the names in every language?</source>
        <translation>Limpar só os nomes para todos os idiomas, ou os nomes em todos os idiomas?</translation>
    </message>
    <message>
        <source>Clear only the names in %1, or the names in every language?</source>
        <translation>Limpar só os nomes em %1, ou os nomes em todos os idiomas?</translation>
    </message>
    <message>
        <source>Only for all languages</source>
        <translation>Só para todos os idiomas</translation>
    </message>
    <message>
        <source>Only %1</source>
        <translation>Só %1</translation>
    </message>
    <message>
        <source>Every language</source>
        <translation>Todos os idiomas</translation>
    </message>
</context>
<context>
    <name>app::HeaderBinding</name>
    <message>
        <source>The file ID is empty: the file was saved with the GRF ID &quot;0000&quot;, which other add-ons may have too, and two add-ons with the same GRF ID cannot be used together. Type four characters of your own.</source>
        <translation>O ID do arquivo está vazio: o arquivo foi salvo com o ID de GRF &quot;0000&quot;, que outros NewGRFs também podem ter, e dois NewGRFs com o mesmo ID de GRF não podem ser usados juntos. Digite quatro caracteres seus.</translation>
    </message>
    <message>
        <source>The description is empty: the file was saved without one, so the add-on has no name in the game&apos;s list of NewGRFs.</source>
        <translation>A descrição está vazia: o arquivo foi salvo sem uma, então o NewGRF não tem nome na lista de NewGRFs do jogo.</translation>
    </message>
    <message>
        <source>The climate condition in line %1 is in a form of the file&apos;s own, which Quorvane keeps as it is. Choosing a climate rewrites it as Quorvane writes it when the file is saved. Choose &quot;%2&quot;?</source>
        <translation>A condição de clima na linha %1 está em uma forma própria do arquivo, que o Quorvane mantém como está. Escolher um clima a reescreve como o Quorvane a escreve quando o arquivo for salvo. Escolher &quot;%2&quot;?</translation>
    </message>
    <message>
        <source>As in the file</source>
        <translation>Como no arquivo</translation>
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
        <translation>Este nome tem %L1 bytes: nenhum GRF comporta um nome tão longo. Ele não é aberto para edição na sua célula, que aceita nomes de até os %L2 bytes que um GRF comporta. Para substituí-lo, digite por cima ou cole outro nome; Delete o limpa.</translation>
    </message>
</context>
<context>
    <name>app::NameTableModel</name>
    <message>
        <source>This name is %L1 bytes long: no GRF can hold a name this long.</source>
        <translation>Este nome tem %L1 bytes: nenhum GRF comporta um nome tão longo.</translation>
    </message>
    <message>
        <source>%1 of %2 names entered</source>
        <translation>%1 de %2 nomes preenchidos</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Vehicle Name</source>
        <translation>Nome do veículo</translation>
    </message>
    <message>
        <source>Change of text form</source>
        <translation>Mudança da forma do texto</translation>
    </message>
    <message>
        <source>No name in %1: its players see the name for all languages.</source>
        <translation>Sem nome em %1: os jogadores nesse idioma veem o nome para todos os idiomas.</translation>
    </message>
    <message>
        <source>No name in %1: its players see the name in %2.</source>
        <translation>Sem nome em %1: os jogadores nesse idioma veem o nome em %2.</translation>
    </message>
    <message>
        <source>No name in %1: its players see the game&apos;s own name.</source>
        <translation>Sem nome em %1: os jogadores nesse idioma veem o nome próprio do jogo.</translation>
    </message>
</context>
<context>
    <name>app::TAboutForm</name>
    <message>
        <source>About this program</source>
        <translation>Sobre este programa</translation>
    </message>
    <message>
        <source>Version %1, released %2</source>
        <translation>Versão %1, lançada em %2</translation>
    </message>
    <message>
        <source>Copyright © %1 the Quorvane developers</source>
        <translation>Copyright © %1 os desenvolvedores do Quorvane</translation>
    </message>
    <message>
        <source>Made with C++ and Qt %1</source>
        <translation>Feito com C++ e Qt %1</translation>
    </message>
    <message>
        <source>E-mail:</source>
        <translation>E-mail:</translation>
    </message>
    <message>
        <source>Website:</source>
        <translation>Site:</translation>
    </message>
    <message>
        <source>Quorvane is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License as published by the Free Software Foundation, either version 3 of the License, or (at your option) any later version.

It comes WITHOUT ANY WARRANTY; without even the implied warranty of MERCHANTABILITY or FITNESS FOR A PARTICULAR PURPOSE. The licence&apos;s full text and more: &lt;https://www.gnu.org/licenses/&gt;.</source>
        <translation>Quorvane é software livre: você pode redistribuí-lo e/ou modificá-lo sob os termos da Licença Pública Geral GNU, conforme publicada pela Free Software Foundation, na versão 3 da Licença ou (a seu critério) qualquer versão posterior.

Ele é distribuído SEM QUALQUER GARANTIA; sem mesmo a garantia implícita de COMERCIALIZAÇÃO ou ADEQUAÇÃO A UM PROPÓSITO ESPECÍFICO. O texto completo da licença e mais: &lt;https://www.gnu.org/licenses/&gt;.</translation>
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
        <translation>Criar/abrir NFO...</translation>
    </message>
    <message>
        <source>Create or select the NFO file (Ctrl+O)</source>
        <translation>Criar ou selecionar o arquivo NFO (Ctrl+O)</translation>
    </message>
    <message>
        <source>Save NFO</source>
        <translation>Salvar NFO</translation>
    </message>
    <message>
        <source>Save the names to the NFO file (Ctrl+S)</source>
        <translation>Salvar os nomes no arquivo NFO (Ctrl+S)</translation>
    </message>
    <message>
        <source>Save NFO As...</source>
        <translation>Salvar NFO como...</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Sobre...</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Refazer</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Recortar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Colar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Find...</source>
        <translation>Localizar...</translation>
    </message>
    <message>
        <source>Replace...</source>
        <translation>Substituir...</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Localizar próxima</translation>
    </message>
    <message>
        <source>Find Previous</source>
        <translation>Localizar anterior</translation>
    </message>
    <message>
        <source>NFO file path:</source>
        <translation>Caminho do arquivo NFO:</translation>
    </message>
    <message>
        <source>Climate:</source>
        <translation>Clima:</translation>
    </message>
    <message>
        <source>File ID:</source>
        <translation>ID do arquivo:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Descrição:</translation>
    </message>
    <message>
        <source>Copyright:</source>
        <translation>Copyright:</translation>
    </message>
    <message>
        <source>Clear grids</source>
        <translation>Limpar tabelas</translation>
    </message>
    <message>
        <source>GRF Encoding</source>
        <translation>Codificação GRF</translation>
    </message>
    <message>
        <source>GRFCodec file path:</source>
        <translation>Caminho do GRFCodec:</translation>
    </message>
    <message>
        <source>Choose the GRFCodec program</source>
        <translation>Escolher o programa GRFCodec</translation>
    </message>
    <message>
        <source>Make GRF...</source>
        <translation>Criar GRF...</translation>
    </message>
    <message>
        <source>Check in game</source>
        <translation>Verificar no jogo</translation>
    </message>
    <message>
        <source>Check in game in every climate</source>
        <translation>Verificar no jogo em cada clima</translation>
    </message>
    <message>
        <source>TTD NFO (*.nfo)</source>
        <translation>NFO do TTD (*.nfo)</translation>
    </message>
    <message>
        <source>Save NFO As</source>
        <translation>Salvar NFO como</translation>
    </message>
    <message>
        <source>GRFCodec (%1)</source>
        <translation>GRFCodec (%1)</translation>
    </message>
    <message>
        <source>Choose the game&apos;s program</source>
        <translation>Escolher o programa do jogo</translation>
    </message>
    <message>
        <source>The language whose names the grids show and edit</source>
        <translation>O idioma cujos nomes as tabelas mostram e editam</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Create or select an NFO file</source>
        <translation>Criar ou selecionar um arquivo NFO</translation>
    </message>
    <message>
        <source>Try in game</source>
        <translation>Testar no jogo</translation>
    </message>
    <message>
        <source>The GRF ID, four characters: the game tells add-ons apart by it, and two add-ons with the same GRF ID cannot be used together.</source>
        <translation>O ID de GRF, quatro caracteres: o jogo distingue os NewGRFs por ele, e dois NewGRFs com o mesmo ID de GRF não podem ser usados juntos.</translation>
    </message>
    <message>
        <source>The add-on&apos;s name in the game&apos;s list of NewGRFs.</source>
        <translation>O nome do NewGRF na lista de NewGRFs do jogo.</translation>
    </message>
    <message>
        <source>Shown as the add-on&apos;s description when it is chosen in the game&apos;s list of NewGRFs.</source>
        <translation>Mostrado como descrição do NewGRF quando ele é selecionado na lista de NewGRFs do jogo.</translation>
    </message>
    <message>
        <source>TTD add-on (*.grf)</source>
        <translation>NewGRF do TTD (*.grf)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos os arquivos (*)</translation>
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
        <translation>o jogo mostra aqui um nome vazio</translation>
    </message>
    <message>
        <source>the game will show a broken text here</source>
        <translation>o jogo mostrará aqui um texto quebrado</translation>
    </message>
    <message>
        <source>a control character, which the game does not draw</source>
        <translation>um caractere de controle, que o jogo não desenha</translation>
    </message>
    <message>
        <source>in the range where the game keeps its own control codes (colours and text substitutions)</source>
        <translation>da faixa em que o jogo guarda seus próprios códigos de controle (cores e substituições de texto)</translation>
    </message>
    <message>
        <source>a control code in the game (colours and text substitutions)</source>
        <translation>um código de controle no jogo (cores e substituições de texto)</translation>
    </message>
    <message>
        <source>shown by the game as the euro sign</source>
        <translation>o símbolo do euro no jogo</translation>
    </message>
    <message>
        <source>shown by the game as Y with diaeresis</source>
        <translation>um Y com trema no jogo</translation>
    </message>
    <message>
        <source>drawn by the game as a symbol (an arrow, tick, cross or vehicle sign)</source>
        <translation>um símbolo no jogo (uma seta, marca de seleção, cruz ou sinal de veículo)</translation>
    </message>
    <message>
        <source>The language file ends in the middle of its strings.</source>
        <translation>O arquivo de idioma termina no meio dos seus textos.</translation>
    </message>
    <message>
        <source>It is not one of the game&apos;s language files.</source>
        <translation>Não é um dos arquivos de idioma do jogo.</translation>
    </message>
</context>
<context>
    <name>grfbuild</name>
    <message>
        <source>OpenTTD was not found. Install the game and a base graphics set, or choose the game&apos;s program file.</source>
        <translation>O OpenTTD não foi encontrado. Instale o jogo e um conjunto de gráficos base, ou escolha o arquivo de programa do jogo.</translation>
    </message>
    <message>
        <source>openttd.exe was looked for in %1, and on PATH.</source>
        <translation>O openttd.exe foi procurado em %1 e no PATH.</translation>
    </message>
    <message>
        <source>OpenTTD was not found. Install the game and a base graphics set, for example with &quot;sudo apt-get install openttd openttd-opengfx&quot;, or choose the game&apos;s program file.</source>
        <translation>O OpenTTD não foi encontrado. Instale o jogo e um conjunto de gráficos base, por exemplo com &quot;sudo apt-get install openttd openttd-opengfx&quot;, ou escolha o arquivo de programa do jogo.</translation>
    </message>
    <message>
        <source>The game program &quot;%1&quot; was not found or cannot be run.</source>
        <translation>O programa do jogo &quot;%1&quot; não foi encontrado ou não pode ser executado.</translation>
    </message>
    <message>
        <source>The game &quot;%1&quot; is a %2 package, which runs in a sandbox with folders of its own; it cannot be started without the game&apos;s own settings, saves and add-ons. Install OpenTTD from the system&apos;s packages (openttd) or choose another program file.</source>
        <translation>O jogo &quot;%1&quot; é um pacote %2, que roda em uma sandbox com pastas próprias; ele não pode ser iniciado sem as configurações, os jogos salvos e os NewGRFs próprios do jogo. Instale o OpenTTD a partir dos pacotes do sistema (openttd) ou escolha outro arquivo de programa.</translation>
    </message>
    <message>
        <source>Cannot create a temporary folder for the game: %1</source>
        <translation>Não é possível criar uma pasta temporária para o jogo: %1</translation>
    </message>
    <message>
        <source>Cannot write the game&apos;s files into &quot;%1&quot;.</source>
        <translation>Não é possível gravar os arquivos do jogo em &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The game &quot;%1&quot; could not be started: %2</source>
        <translation>Não foi possível iniciar o jogo &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>The game wrote more than %1 MB while checking in %2, far more than a check needs; it was stopped.</source>
        <translation>O jogo gravou mais de %1 MB durante a verificação (%2), muito mais do que uma verificação precisa; ele foi interrompido.</translation>
    </message>
    <message>
        <source>The game stopped unexpectedly while checking in %1.</source>
        <translation>O jogo parou inesperadamente durante a verificação (%1).</translation>
    </message>
    <message>
        <source>The game did not finish within 1 second.</source>
        <translation>O jogo não terminou em 1 segundo.</translation>
    </message>
    <message>
        <source>The game did not finish within %1 seconds.</source>
        <translation>O jogo não terminou em %1 segundos.</translation>
    </message>
    <message>
        <source>GRFCodec cannot be started on &quot;%1&quot;: the console (cmd.exe) would take the part between two &quot;%&quot; for a variable&apos;s name. Rename the file or folder without &quot;%&quot;, or leave the GRFCodec path empty to use the built-in encoder</source>
        <translation>O GRFCodec não pode ser iniciado em &quot;%1&quot;: o console (cmd.exe) tomaria a parte entre dois &quot;%&quot; pelo nome de uma variável. Renomeie o arquivo ou a pasta sem &quot;%&quot;, ou deixe o caminho do GRFCodec vazio para usar o codificador embutido</translation>
    </message>
    <message>
        <source>&quot;**&quot; includes a binary file, which the built-in encoder cannot encode; set the GRFCodec path to encode this file</source>
        <translation>&quot;**&quot; inclui um arquivo binário, que o codificador embutido não consegue codificar; defina o caminho do GRFCodec para codificar este arquivo</translation>
    </message>
    <message>
        <source>sprite number %1 where %2 was expected; it is encoded as sprite %2</source>
        <translation>número de sprite %1 onde se esperava %2; ele é codificado como sprite %2</translation>
    </message>
    <message>
        <source>%1 is a real sprite (a picture from a file), which the built-in encoder cannot encode; set the GRFCodec path to encode this file</source>
        <translation>%1 é um sprite real (uma imagem de um arquivo), que o codificador embutido não consegue codificar; defina o caminho do GRFCodec para codificar este arquivo</translation>
    </message>
    <message>
        <source>sprite %1 says %2 bytes but has %3; the %3 bytes are encoded</source>
        <translation>o sprite %1 informa %2 bytes mas tem %3; os %3 bytes são codificados</translation>
    </message>
    <message>
        <source>Line %1: %2.</source>
        <translation>Linha %1: %2.</translation>
    </message>
    <message>
        <source>Cannot encode &quot;%1&quot;. %2</source>
        <translation>Não é possível codificar &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>It is the NFO file being encoded</source>
        <translation>É o arquivo NFO que está sendo codificado</translation>
    </message>
    <message>
        <source>The console (cmd.exe) could not be started to run GRFCodec in</source>
        <translation>Não foi possível iniciar o console (cmd.exe) para executar o GRFCodec</translation>
    </message>
    <message>
        <source>No terminal program found to run GRFCodec in (looked for %1).</source>
        <translation>Nenhum programa de terminal encontrado para executar o GRFCodec (procurado: %1).</translation>
    </message>
    <message>
        <source>GRFCodec has finished. Press Enter to close this window.</source>
        <translation>O GRFCodec terminou. Pressione Enter para fechar esta janela.</translation>
    </message>
    <message>
        <source>No terminal program could be started to run GRFCodec in (tried %1).</source>
        <translation>Nenhum programa de terminal pôde ser iniciado para executar o GRFCodec (tentado: %1).</translation>
    </message>
    <message>
        <source>Cannot create folder &quot;%1&quot;. %2</source>
        <translation>Não é possível criar a pasta &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Cannot create a folder for the game: %1</source>
        <translation>Não é possível criar uma pasta para o jogo: %1</translation>
    </message>
    <message>
        <source>The game stopped with exit code %1.</source>
        <translation>O jogo parou com o código de saída %1.</translation>
    </message>
    <message>
        <source>The game stopped with exit code %1: %2</source>
        <translation>O jogo parou com o código de saída %1: %2</translation>
    </message>
    <message>
        <source>Install a base graphics set such as openttd-opengfx.</source>
        <translation>Instale um conjunto de gráficos base como o openttd-opengfx.</translation>
    </message>
    <message>
        <source>The game did not run the check script; it needs OpenTTD 13 or later.</source>
        <translation>O jogo não executou o script de verificação; é preciso o OpenTTD 13 ou posterior.</translation>
    </message>
    <message>
        <source>The game ended before the check script had listed every vehicle.</source>
        <translation>O jogo terminou antes que o script de verificação listasse todos os veículos.</translation>
    </message>
    <message>
        <source>not offered in %1</source>
        <translation>indisponível (%1)</translation>
    </message>
    <message>
        <source>offered</source>
        <translation>disponível</translation>
    </message>
    <message>
        <source>shows something else</source>
        <translation>mostra outra coisa</translation>
    </message>
    <message>
        <source>shows as typed; needs a font set in the game</source>
        <translation>aparece como digitado; precisa de uma fonte definida no jogo</translation>
    </message>
    <message>
        <source>shows as typed</source>
        <translation>aparece como digitado</translation>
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
        <translation>o NewGRF &quot;%1&quot; está ativo</translation>
    </message>
    <message>
        <source>the add-on &quot;%1&quot; is disabled in this climate</source>
        <translation>o NewGRF &quot;%1&quot; está desativado neste clima</translation>
    </message>
    <message>
        <source>the game did not load the add-on</source>
        <translation>o jogo não carregou o NewGRF</translation>
    </message>
    <message>
        <source>the game offers 1 vehicle</source>
        <translation>o jogo oferece 1 veículo</translation>
    </message>
    <message>
        <source>the game offers %1 vehicles</source>
        <translation>o jogo oferece %1 veículos</translation>
    </message>
    <message>
        <source>%1 of %2 typed names show as typed</source>
        <translation>%1 de %2 nomes digitados aparecem como foram digitados</translation>
    </message>
    <message>
        <source>1 name is for a vehicle not offered in %1</source>
        <translation>1 nome é de um veículo indisponível (%1)</translation>
    </message>
    <message>
        <source>%1 names are for vehicles not offered in %2</source>
        <translation>%1 nomes são de veículos indisponíveis (%2)</translation>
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
        <translation>O jogo diz: %1</translation>
    </message>
    <message>
        <source>%1: the add-on &quot;%2&quot; is disabled in this climate, as made: it is for %3 only.</source>
        <translation>%1: o NewGRF &quot;%2&quot; está desativado neste clima, como foi feito: ele é só para este clima: %3.</translation>
    </message>
    <message>
        <source>The GRF file is damaged: at offset %1 expected %2, found %3</source>
        <translation>O arquivo GRF está danificado: no deslocamento %1 era esperado: %2; encontrado: %3</translation>
    </message>
    <message>
        <source>The GRF file is cut short: at offset %1 expected %2, but the file ends at offset %3</source>
        <translation>O arquivo GRF está truncado: no deslocamento %1 era esperado: %2, mas o arquivo termina no deslocamento %3</translation>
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
        <translation>os %1 de dados do sprite real</translation>
    </message>
    <message>
        <source>the next code of the real sprite at offset %1, which decodes to %2</source>
        <translation>o próximo código do sprite real do deslocamento %1, que decodifica para %2</translation>
    </message>
    <message>
        <source>a run of at most %1 in the real sprite at offset %2</source>
        <translation>uma sequência de no máximo %1 no sprite real do deslocamento %2</translation>
    </message>
    <message>
        <source>one of %1</source>
        <translation>um comprimento de %1</translation>
    </message>
    <message>
        <source>a run of %1 in the real sprite at offset %2</source>
        <translation>uma sequência de %1 no sprite real do deslocamento %2</translation>
    </message>
    <message>
        <source>the distance of a copy in the real sprite at offset %1</source>
        <translation>a distância de uma cópia no sprite real do deslocamento %1</translation>
    </message>
    <message>
        <source>a copy of at most %1 from at most %2 back in the real sprite at offset %3</source>
        <translation>uma cópia de no máximo %1 de no máximo %2 atrás no sprite real do deslocamento %3</translation>
    </message>
    <message>
        <source>one of %1 from %2 back</source>
        <translation>um comprimento de %1, %2 atrás</translation>
    </message>
    <message>
        <source>a sprite&apos;s size (2 bytes), or 00 00 after the last</source>
        <translation>o tamanho de um sprite (2 bytes), ou 00 00 após o último</translation>
    </message>
    <message>
        <source>the type of the sprite at offset %1</source>
        <translation>o tipo do sprite do deslocamento %1</translation>
    </message>
    <message>
        <source>a pseudo-sprite of %1</source>
        <translation>um pseudossprite de %1</translation>
    </message>
    <message>
        <source>the rest of a real sprite&apos;s head (7 bytes)</source>
        <translation>o resto do cabeçalho de um sprite real (7 bytes)</translation>
    </message>
    <message>
        <source>a real sprite of at least 8 bytes</source>
        <translation>um sprite real de pelo menos 8 bytes</translation>
    </message>
    <message>
        <source>a size of %1</source>
        <translation>um tamanho de %1</translation>
    </message>
    <message>
        <source>the sprite section&apos;s offset (4 bytes)</source>
        <translation>o deslocamento da seção de sprites (4 bytes)</translation>
    </message>
    <message>
        <source>the offset of a sprite section within the file, which ends at offset %1</source>
        <translation>o deslocamento de uma seção de sprites dentro do arquivo, que termina no deslocamento %1</translation>
    </message>
    <message>
        <source>one that points to offset %1</source>
        <translation>um valor que aponta para o deslocamento %1</translation>
    </message>
    <message>
        <source>the compression byte 00</source>
        <translation>o byte de compressão 00</translation>
    </message>
    <message>
        <source>a sprite&apos;s size (4 bytes), or 00 00 00 00 after the last</source>
        <translation>o tamanho de um sprite (4 bytes), ou 00 00 00 00 após o último</translation>
    </message>
    <message>
        <source>a sprite reference of 4 bytes</source>
        <translation>uma referência de sprite de 4 bytes</translation>
    </message>
    <message>
        <source>the sprite section ID of a real sprite (4 bytes)</source>
        <translation>o ID de seção de sprites de um sprite real (4 bytes)</translation>
    </message>
    <message>
        <source>a pseudo-sprite (FF) or a reference to a real sprite (FD)</source>
        <translation>um pseudossprite (FF) ou uma referência a um sprite real (FD)</translation>
    </message>
    <message>
        <source>a sprite section ID (4 bytes), or 00 00 00 00 after the last</source>
        <translation>um ID de seção de sprites (4 bytes), ou 00 00 00 00 após o último</translation>
    </message>
    <message>
        <source>the size of a sprite section entry (4 bytes)</source>
        <translation>o tamanho de uma entrada da seção de sprites (4 bytes)</translation>
    </message>
    <message>
        <source>a sprite section entry of %1</source>
        <translation>uma entrada da seção de sprites de %1</translation>
    </message>
    <message>
        <source>sprite 0 (04 00 00 00 FF and the sprite count)</source>
        <translation>o sprite 0 (04 00 00 00 FF e a contagem de sprites)</translation>
    </message>
    <message>
        <source>another sprite</source>
        <translation>outro sprite</translation>
    </message>
    <message>
        <source>the end of the sprites</source>
        <translation>o fim dos sprites</translation>
    </message>
    <message>
        <source>This is not a GRF file: at offset 0 expected sprite 0 (04 00 FF and the sprite count) or the signature of GRF container version 2 (00 00 47 52 46 82 0D 0A 1A 0A)</source>
        <translation>Este não é um arquivo GRF: no deslocamento 0 era esperado o sprite 0 (04 00 FF e a contagem de sprites) ou a assinatura do contêiner GRF versão 2 (00 00 47 52 46 82 0D 0A 1A 0A)</translation>
    </message>
</context>
<context>
    <name>nfo</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; não é um valor inteiro válido</translation>
    </message>
    <message>
        <source>Version/Copyright line not found</source>
        <translation>Linha de versão/copyright não encontrada</translation>
    </message>
    <message>
        <source>Line %1: %2.</source>
        <translation>Linha %1: %2.</translation>
    </message>
    <message>
        <source>the line has more than %1 characters, more than any sprite needs: a sprite holds at most %2 bytes</source>
        <translation>a linha tem mais de %1 caracteres, mais do que qualquer sprite precisa: um sprite comporta no máximo %2 bytes</translation>
    </message>
    <message>
        <source>the file is empty; GRFCodec needs a first line beginning with &quot;// &quot;</source>
        <translation>o arquivo está vazio; o GRFCodec precisa de uma primeira linha começando com &quot;// &quot;</translation>
    </message>
    <message>
        <source>GRFCodec needs a first line beginning with &quot;// &quot;; found %1</source>
        <translation>o GRFCodec precisa de uma primeira linha começando com &quot;// &quot;; encontrado: %1</translation>
    </message>
    <message>
        <source>after %1 GRFCodec skips this line as the format line; found %2</source>
        <translation>após %1, o GRFCodec pula esta linha como linha de formato; encontrado: %2</translation>
    </message>
    <message>
        <source>after %1 GRFCodec reads no sprite until a line beginning with &quot;// Format: &quot;, and there is none</source>
        <translation>após %1, o GRFCodec não lê nenhum sprite até uma linha começando com &quot;// Format: &quot;, e não há nenhuma</translation>
    </message>
    <message>
        <source>after %1 GRFCodec skips every line up to the one beginning with &quot;// Format: &quot;, this one too; found %2</source>
        <translation>após %1, o GRFCodec pula todas as linhas até a que começa com &quot;// Format: &quot;, esta também; encontrado: %2</translation>
    </message>
    <message>
        <source>sprite number %1 is larger than GRFCodec reads</source>
        <translation>o número de sprite %1 é maior do que o GRFCodec lê</translation>
    </message>
    <message>
        <source>%1 adds a form to a real sprite, and no real sprite comes before it</source>
        <translation>%1 acrescenta uma forma a um sprite real, e nenhum sprite real vem antes dele</translation>
    </message>
    <message>
        <source>a byte count was expected after &quot;*&quot;; found %1</source>
        <translation>era esperada uma contagem de bytes após &quot;*&quot;; encontrado: %1</translation>
    </message>
    <message>
        <source>byte count %1 is larger than GRFCodec reads</source>
        <translation>a contagem de bytes %1 é maior do que o GRFCodec lê</translation>
    </message>
    <message>
        <source>GRFCodec reads quoted text on a line that continues a sprite only in files of Info version 5 or later; found %1</source>
        <translation>o GRFCodec só lê texto entre aspas em uma linha que continua um sprite em arquivos de Info version 5 ou posterior; encontrado: %1</translation>
    </message>
    <message>
        <source>found %1 where a sprite line &quot;N * SIZE XX XX ...&quot; or a comment was expected; hex pairs continue a sprite only after its first byte</source>
        <translation>encontrado %1 onde se esperava uma linha de sprite &quot;N * SIZE XX XX ...&quot; ou um comentário; pares hexadecimais só continuam um sprite após seu primeiro byte</translation>
    </message>
    <message>
        <source>found %1 where a sprite line &quot;N * SIZE XX XX ...&quot; or a comment was expected</source>
        <translation>encontrado %1 onde se esperava uma linha de sprite &quot;N * SIZE XX XX ...&quot; ou um comentário</translation>
    </message>
    <message>
        <source>%1 is not a hex pair; each byte is two of the digits 0-9 and A-F, with a space or tab between bytes</source>
        <translation>%1 não é um par hexadecimal; cada byte são dois dos dígitos 0-9 e A-F, com um espaço ou tabulação entre os bytes</translation>
    </message>
    <message>
        <source>sprite %1 has more than %2 bytes, the most a sprite holds in a GRF of container version 1</source>
        <translation>o sprite %1 tem mais de %2 bytes, o máximo que um sprite comporta em um GRF de contêiner versão 1</translation>
    </message>
    <message>
        <source>the quoted text %1 has no closing quote on its line</source>
        <translation>o texto entre aspas %1 não tem aspas de fechamento na sua linha</translation>
    </message>
    <message>
        <source>the escape %1 in quoted text is not one GRFCodec reads; \U takes up to four hex digits</source>
        <translation>o GRFCodec não lê a sequência de escape %1 em texto entre aspas; \U aceita até quatro dígitos hexadecimais</translation>
    </message>
    <message>
        <source>the escape %1 in quoted text is not one GRFCodec reads; it reads \n, \&quot;, \\, \XX and \UXXXX</source>
        <translation>o GRFCodec não lê a sequência de escape %1 em texto entre aspas; ele lê \n, \&quot;, \\, \XX e \UXXXX</translation>
    </message>
    <message>
        <source>the escape %1 is read by GRFCodec only in files of Info version 7 or later</source>
        <translation>o GRFCodec só lê a sequência de escape %1 em arquivos de Info version 7 ou posterior</translation>
    </message>
    <message>
        <source>the escape %1 is not one GRFCodec reads; \b, \w and \d take a decimal number, &quot;x&quot; and a hexadecimal one, or (\w and \d) a date</source>
        <translation>o GRFCodec não lê a sequência de escape %1; \b, \w e \d aceitam um número decimal, &quot;x&quot; e um hexadecimal, ou (\w e \d) uma data</translation>
    </message>
    <message>
        <source>the escape %1 holds a value larger than %2</source>
        <translation>a sequência de escape %1 contém um valor maior que %2</translation>
    </message>
    <message>
        <source>the escape %1 is not one GRFCodec knows</source>
        <translation>o GRFCodec não conhece a sequência de escape %1</translation>
    </message>
    <message>
        <source>sprite %1 has no bytes</source>
        <translation>o sprite %1 não tem bytes</translation>
    </message>
</context>
<context>
    <name>settings</name>
    <message>
        <source>Unable to write to %1 (%2).</source>
        <translation>Não é possível gravar em %1 (%2).</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Não é possível gravar em %1</translation>
    </message>
</context>
<context>
    <name>storage</name>
    <message>
        <source>Stream write error (%1).</source>
        <translation>Erro de gravação no fluxo (%1).</translation>
    </message>
    <message>
        <source>Stream write error (%1). The file could not be put back as it was; its previous content is kept in &quot;%2&quot;.</source>
        <translation>Erro de gravação no fluxo (%1). Não foi possível restaurar o arquivo como era; seu conteúdo anterior está guardado em &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Não é possível criar o arquivo &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Não é possível abrir o arquivo &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>It is a named pipe, not a regular file</source>
        <translation>É um pipe nomeado, não um arquivo comum</translation>
    </message>
    <message>
        <source>It is a character device, not a regular file</source>
        <translation>É um dispositivo de caractere, não um arquivo comum</translation>
    </message>
    <message>
        <source>It is a block device, not a regular file</source>
        <translation>É um dispositivo de bloco, não um arquivo comum</translation>
    </message>
    <message>
        <source>It is a socket, not a regular file</source>
        <translation>É um socket, não um arquivo comum</translation>
    </message>
    <message>
        <source>It holds %1 bytes, too many to load into memory</source>
        <translation>Ele tem %1 bytes, demais para carregar na memória</translation>
    </message>
    <message>
        <source>It is a device, not a regular file</source>
        <translation>É um dispositivo, não um arquivo comum</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; is reserved by Windows for a device</source>
        <translation>O nome &quot;%1&quot; é reservado pelo Windows para um dispositivo</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; ends in a dot, which Windows does not keep in a file name</source>
        <translation>O nome &quot;%1&quot; termina em ponto, que o Windows não mantém em um nome de arquivo</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; ends in a space, which Windows does not keep in a file name</source>
        <translation>O nome &quot;%1&quot; termina em espaço, que o Windows não mantém em um nome de arquivo</translation>
    </message>
    <message>
        <source>It is a folder, not a regular file</source>
        <translation>É uma pasta, não um arquivo comum</translation>
    </message>
    <message>
        <source>It is not a regular file</source>
        <translation>Não é um arquivo comum</translation>
    </message>
</context>
</TS>
