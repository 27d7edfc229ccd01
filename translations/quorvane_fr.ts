<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>cannot start the window program &quot;%1&quot;: %2</source>
        <translation>impossible de lancer le programme fenêtré «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>cannot start the program &quot;%1&quot;: %2</source>
        <translation>impossible de lancer le programme «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>--interface-language needs a language code, such as de or pt_BR</source>
        <translation>--interface-language demande un code de langue, comme de ou pt_BR</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>option inconnue «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>--make-grf needs the NFO file to encode</source>
        <translation>--make-grf demande le fichier NFO à encoder</translation>
    </message>
    <message>
        <source>--make-grf takes an NFO file and a GRF file, no more</source>
        <translation>--make-grf prend un fichier NFO et un fichier GRF, pas plus</translation>
    </message>
    <message>
        <source>only one NFO file can be opened</source>
        <translation>un seul fichier NFO peut être ouvert</translation>
    </message>
    <message>
        <source>%1:%2: warning: %3</source>
        <extracomment>As compilers say it, so that editors find the line: FILE:LINE: warning: TEXT</extracomment>
        <translation>%1:%2: avertissement&#xa0;: %3</translation>
    </message>
    <message>
        <source>%1: warning: %2 more warnings not shown</source>
        <translation>%1: avertissement&#xa0;: %2 autres avertissements non affichés</translation>
    </message>
    <message>
        <source>%1:%2: error: %3</source>
        <extracomment>As compilers say it, so that editors find the line: FILE:LINE: error: TEXT</extracomment>
        <translation>%1:%2: erreur&#xa0;: %3</translation>
    </message>
    <message>
        <source>Try &apos;quorvane --help&apos; for more information.</source>
        <translation>Essayez «&#xa0;quorvane --help&#xa0;» pour plus d&apos;informations.</translation>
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
        <translation>Usage : quorvane [FICHIER.nfo|FICHIER.grf]
        quorvane --make-grf NOM.nfo [SORTIE.grf]
        quorvane --check-in-game NOM.nfo|NOM.grf [CLIMAT] [--language NOM]
        quorvane --play NOM.nfo [CLIMAT] [--language NOM]

Modifie les noms de remplacement des véhicules d&apos;origine de TTD et les
enregistre dans un fichier NFO, la forme texte d&apos;une extension GRF (NewGRF).

  FICHIER.nfo          ouvrir ce fichier NFO dans la fenêtre
  FICHIER.grf          ouvrir le GRF de ce NewGRF dans la fenêtre, pour
                       l&apos;enregistrer en NFO
  --make-grf NOM.nfo [SORTIE.grf]
                       encoder NOM.nfo en SORTIE.grf (NOM.grf à côté s&apos;il
                       n&apos;est pas donné) avec l&apos;encodeur intégré, sans
                       fenêtre ; les avertissements vont sur la sortie
                       d&apos;erreur standard
  --check-in-game NOM.nfo|NOM.grf [CLIMAT]
                       lancer le jeu installé avec le NewGRF et lister ce
                       qu&apos;il affiche pour chaque véhicule ; CLIMAT vaut
                       temperate, arctic, tropical, toyland ou all ;
                       --language russian lance le jeu dans cette langue et
                       compare ce que voient ses joueurs, --language all
                       chaque langue dans laquelle le fichier a des noms
  --play NOM.nfo [CLIMAT] [--language NOM]
                       lancer le jeu installé dans une fenêtre avec une
                       nouvelle partie en CLIMAT (celui du fichier s&apos;il n&apos;est
                       pas donné) et le NewGRF actif, dans un dossier de jeu
                       à lui, dans la langue NOM (son fichier de langue, comme
                       russian) ; rend la main dès que le jeu tourne (0), 1
                       s&apos;il n&apos;a pas pu être lancé
  -h, --help           afficher cette aide et quitter
  --version            afficher la version et quitter

Code de sortie de --make-grf : 0 si le fichier GRF est écrit, 1 sinon, 2 pour
une ligne de commande incorrecte.
</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Vehicle Name Editor</source>
        <extracomment>The desktop entry&apos;s GenericName: what kind of program Quorvane is, in a few words.</extracomment>
        <translation>Éditeur de noms de véhicules</translation>
    </message>
    <message>
        <source>Give TTD&apos;s original vehicles new names and write them as an NFO add-on for GRFCodec</source>
        <extracomment>The desktop entry&apos;s Comment, shown as the program&apos;s tooltip in menus.</extracomment>
        <translation>Donner de nouveaux noms aux véhicules d&apos;origine de TTD et les écrire dans un NewGRF au format NFO pour GRFCodec</translation>
    </message>
</context>
<context>
    <name>EditHistory</name>
    <message>
        <source>Change climate</source>
        <translation>Changer de climat</translation>
    </message>
</context>
<context>
    <name>ErrorBox</name>
    <message>
        <source>An unexpected error occurred</source>
        <translation>Une erreur inattendue est survenue</translation>
    </message>
    <message>
        <source>There is not enough memory to complete this operation</source>
        <translation>Il n&apos;y a pas assez de mémoire pour terminer cette opération</translation>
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
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>All climates</source>
        <translation>Tous les climats</translation>
    </message>
</context>
<context>
    <name>GridClipboard</name>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>%1 of %2 lines does not fit</source>
        <translation>%1 ligne sur %2 ne rentre pas</translation>
    </message>
    <message>
        <source>%1 of %2 lines do not fit</source>
        <translation>%1 lignes sur %2 ne rentrent pas</translation>
    </message>
    <message>
        <source>Nothing was pasted: %1 below row %3; the last row is %4.</source>
        <translation>Rien n&apos;a été collé&#xa0;: %1 sous la rangée %3&#xa0;; la dernière rangée est %4.</translation>
    </message>
    <message>
        <source>Nothing was pasted: line %1, character %2: %3</source>
        <translation>Rien n&apos;a été collé&#xa0;: ligne %1, caractère %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>The first line, &quot;%1&quot;, was left out: it does not fit the lines below it, as a heading does not. The other lines were pasted.</source>
        <translation>La première ligne, «&#xa0;%1&#xa0;», a été ignorée&#xa0;: elle ne correspond pas aux lignes suivantes, comme un en-tête. Les autres lignes ont été collées.</translation>
    </message>
</context>
<context>
    <name>LanguageNames</name>
    <message>
        <source>Language 0x%1</source>
        <translation>Langue 0x%1</translation>
    </message>
    <message>
        <source>All languages</source>
        <translation>Toutes les langues</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>all languages</source>
        <translation>toutes les langues</translation>
    </message>
</context>
<context>
    <name>NameCellDelegate</name>
    <message>
        <source>A name edited in its cell holds at most %L1 characters: no GRF can hold a longer one.</source>
        <translation>Un nom modifié dans sa cellule compte au plus %L1 caractères&#xa0;: aucun GRF ne peut en contenir un plus long.</translation>
    </message>
</context>
<context>
    <name>TextBinding</name>
    <message>
        <source>NUL (%1) cannot be stored in an NFO file.</source>
        <translation>NUL (%1) ne peut pas être enregistré dans un fichier NFO.</translation>
    </message>
    <message>
        <source>%1 is half of a character and cannot be stored in an NFO file.</source>
        <translation>%1 est une moitié de caractère et ne peut pas être enregistré dans un fichier NFO.</translation>
    </message>
    <message>
        <source>“%1” (%2) cannot be part of the file ID; only Latin-1 characters can.</source>
        <translation>«&#xa0;%1&#xa0;» (%2) ne peut pas faire partie de l&apos;ID du fichier&#xa0;; seuls les caractères Latin-1 le peuvent.</translation>
    </message>
    <message>
        <source>“%1” (%2) cannot be stored in an NFO file.</source>
        <translation>«&#xa0;%1&#xa0;» (%2) ne peut pas être enregistré dans un fichier NFO.</translation>
    </message>
    <message>
        <source>Store as Unicode text</source>
        <translation>Enregistrer en texte Unicode</translation>
    </message>
    <message>
        <source>Store as 8-bit text</source>
        <translation>Enregistrer en texte 8 bits</translation>
    </message>
</context>
<context>
    <name>VehicleHints</name>
    <message>
        <source>This text is the Unicode marker (C3 9E) alone: %1.</source>
        <translation>Ce texte est le seul marqueur Unicode (C3 9E)&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Its bytes begin with the Unicode marker (C3 9E), but the rest is not valid UTF-8: %1.</source>
        <translation>Ses octets commencent par le marqueur Unicode (C3 9E), mais le reste n&apos;est pas de l&apos;UTF-8 valide&#xa0;: %1.</translation>
    </message>
    <message>
        <source>“%1” (%2) is %3.</source>
        <translation>«&#xa0;%1&#xa0;» (%2) est %3.</translation>
    </message>
    <message>
        <source>Character %1 is %2.</source>
        <translation>Le caractère %1 est %2.</translation>
    </message>
    <message>
        <source>Byte %1 is %2.</source>
        <translation>L&apos;octet %1 est %2.</translation>
    </message>
    <message>
        <source>Offered in %1.</source>
        <translation>Disponible&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Not offered in %1: players in this climate will not see the name.</source>
        <translation>Non disponible&#xa0;: %1 – les joueurs de ce climat ne verront pas le nom.</translation>
    </message>
    <message>
        <source>The game will not print every character here as typed:</source>
        <translation>Le jeu n&apos;affichera pas ici chaque caractère tel qu&apos;il a été saisi&#xa0;:</translation>
    </message>
    <message>
        <source>The game&apos;s own sprite font has no letters beyond Latin-1: players see &quot;?&quot; for the others here (Cyrillic, for example) unless they set a TrueType font that has them in openttd.cfg (small_font, medium_font and large_font), or play a game version that ships such fonts (OpenTTD 14 and later, for Latin, Greek and Cyrillic).</source>
        <translation>La police sprite du jeu n&apos;a pas de lettres hors de Latin-1&#xa0;: les joueurs voient ici «&#xa0;?&#xa0;» pour les autres (le cyrillique, par exemple), sauf s&apos;ils choisissent dans openttd.cfg une police TrueType qui les contient (small_font, medium_font et large_font), ou jouent à une version du jeu fournie avec de telles polices (OpenTTD 14 et suivants, pour le latin, le grec et le cyrillique).</translation>
    </message>
    <message>
        <source>Some names have letters beyond Latin-1, which the game&apos;s own sprite font lacks: players see &quot;?&quot; for them unless they set a TrueType font that has them in openttd.cfg (small_font, medium_font and large_font), or play a game version that ships such fonts (OpenTTD 14 and later, for Latin, Greek and Cyrillic).</source>
        <translation>Certains noms ont des lettres hors de Latin-1, qui manquent à la police sprite du jeu&#xa0;: les joueurs voient «&#xa0;?&#xa0;» à leur place, sauf s&apos;ils choisissent dans openttd.cfg une police TrueType qui les contient (small_font, medium_font et large_font), ou jouent à une version du jeu fournie avec de telles polices (OpenTTD 14 et suivants, pour le latin, le grec et le cyrillique).</translation>
    </message>
</context>
<context>
    <name>app</name>
    <message>
        <source>The file &quot;%1&quot; is neither an .nfo nor a .grf file.</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» n&apos;est ni un fichier .nfo ni un fichier .grf.</translation>
    </message>
    <message>
        <source>Unknown climate &quot;%1&quot;; use temperate, arctic, tropical, toyland or all.</source>
        <translation>Climat inconnu «&#xa0;%1&#xa0;»&#xa0;; utilisez temperate, arctic, tropical, toyland ou all.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not an .nfo file.</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» n&apos;est pas un fichier .nfo.</translation>
    </message>
    <message>
        <source>Unknown climate &quot;%1&quot;; use temperate, arctic, tropical or toyland.</source>
        <translation>Climat inconnu «&#xa0;%1&#xa0;»&#xa0;; utilisez temperate, arctic, tropical ou toyland.</translation>
    </message>
    <message>
        <source>The game ended as soon as it started.</source>
        <translation>Le jeu s&apos;est arrêté dès son lancement.</translation>
    </message>
    <message>
        <source>The game ended as soon as it started: %1</source>
        <translation>Le jeu s&apos;est arrêté dès son lancement&#xa0;: %1</translation>
    </message>
    <message>
        <source>The game runs as process %1.</source>
        <translation>Le jeu tourne sous le processus %1.</translation>
    </message>
    <message>
        <source>Its folder &quot;%1&quot; is removed when Quorvane next starts after the game has ended.</source>
        <translation>Son dossier «&#xa0;%1&#xa0;» sera supprimé au prochain démarrage de Quorvane, une fois le jeu terminé.</translation>
    </message>
    <message>
        <source>Usage: quorvane --play NAME.nfo [temperate|arctic|tropical|toyland] [--language NAME|all]</source>
        <translation>Usage&#xa0;: quorvane --play NOM.nfo [temperate|arctic|tropical|toyland] [--language NOM|all]</translation>
    </message>
    <message>
        <source>Unknown language &quot;%1&quot;; use the name of one of the game&apos;s language files, such as russian, or all.</source>
        <translation>Langue inconnue «&#xa0;%1&#xa0;»&#xa0;; utilisez le nom d&apos;un des fichiers de langue du jeu, comme russian, ou all.</translation>
    </message>
    <message>
        <source>Usage: quorvane --check-in-game NAME.nfo|NAME.grf [temperate|arctic|tropical|toyland|all] [--language LANGUAGE|all]</source>
        <translation>Usage&#xa0;: quorvane --check-in-game NOM.nfo|NOM.grf [temperate|arctic|tropical|toyland|all] [--language LANGUE|all]</translation>
    </message>
    <message>
        <source>Unknown language &quot;%1&quot;; use the name of one of the game&apos;s language files, such as russian or english_US, or all.</source>
        <translation>Langue inconnue «&#xa0;%1&#xa0;»&#xa0;; utilisez le nom d&apos;un des fichiers de langue du jeu, comme russian ou english_US, ou all.</translation>
    </message>
    <message>
        <source>The names in %1 are not checked: the game has no such language.</source>
        <translation>Noms non vérifiés (%1)&#xa0;: le jeu n&apos;a pas cette langue.</translation>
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
        <translation>Sans titre</translation>
    </message>
</context>
<context>
    <name>app::DocumentCommands</name>
    <message>
        <source>Save changes to %1?</source>
        <translation>Enregistrer les modifications de %1&#xa0;?</translation>
    </message>
    <message>
        <source>Save changes?</source>
        <translation>Enregistrer les modifications&#xa0;?</translation>
    </message>
    <message>
        <source>Save changes to %1 first?</source>
        <translation>Enregistrer d&apos;abord les modifications de %1&#xa0;?</translation>
    </message>
    <message>
        <source>Save changes first?</source>
        <translation>Enregistrer d&apos;abord les modifications&#xa0;?</translation>
    </message>
    <message>
        <source>Continue without saving</source>
        <translation>Continuer sans enregistrer</translation>
    </message>
    <message>
        <source>%1
The folder does not exist.</source>
        <translation>%1
Le dossier n&apos;existe pas.</translation>
    </message>
    <message>
        <source>%1
This file does not exist.
Do you want to create it?</source>
        <translation>%1
Ce fichier n&apos;existe pas.
Voulez-vous le créer&#xa0;?</translation>
    </message>
    <message>
        <source>No recent files</source>
        <translation>Aucun fichier récent</translation>
    </message>
    <message>
        <source>%1
This file no longer exists; it has been taken off the recent files.</source>
        <translation>%1
Ce fichier n&apos;existe plus&#xa0;; il a été retiré des fichiers récents.</translation>
    </message>
    <message>
        <source>A save of %1 started %2 did not finish. What the file held before it is kept in &quot;%3&quot;.
Put that back into the file instead of saving?</source>
        <translation>Un enregistrement de %1 commencé le %2 ne s&apos;est pas terminé. L&apos;ancien contenu du fichier est conservé dans «&#xa0;%3&#xa0;».
Le remettre dans le fichier au lieu d&apos;enregistrer&#xa0;?</translation>
    </message>
    <message>
        <source>A save of %1 started %2 did not finish. What the file held before it is kept in &quot;%3&quot;.
Put that back into the file before opening it?</source>
        <translation>Un enregistrement de %1 commencé le %2 ne s&apos;est pas terminé. L&apos;ancien contenu du fichier est conservé dans «&#xa0;%3&#xa0;».
Le remettre dans le fichier avant de l&apos;ouvrir&#xa0;?</translation>
    </message>
    <message>
        <source>%1 was changed by another program. Reload it, or overwrite it?</source>
        <translation>%1 a été modifié par un autre programme. Le recharger ou l&apos;écraser&#xa0;?</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Recharger</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Écraser</translation>
    </message>
    <message>
        <source>An NFO without their image files cannot hold the real sprites of %1 (%2 real sprites). Go on without them?</source>
        <translation>Un NFO sans leurs fichiers d&apos;images ne peut pas contenir les sprites réels de %1 (%2 sprites réels). Continuer sans eux&#xa0;?</translation>
    </message>
    <message>
        <source>Go on without them</source>
        <translation>Continuer sans eux</translation>
    </message>
    <message>
        <source>%1 was not read completely: saving replaces %2 lines that Quorvane does not keep, the first of them line %3: &quot;%4&quot;. Save anyway?</source>
        <translation>%1 n&apos;a pas été lu entièrement&#xa0;: l&apos;enregistrement remplace %2 lignes que Quorvane ne conserve pas, la première étant la ligne %3&#xa0;: «&#xa0;%4&#xa0;». Enregistrer quand même&#xa0;?</translation>
    </message>
    <message>
        <source>%1 was not read completely: the NFO saved from it leaves out %2 of its lines that Quorvane does not keep. Save anyway?</source>
        <translation>%1 n&apos;a pas été lu entièrement&#xa0;: le NFO enregistré à partir de lui omet %2 de ses lignes que Quorvane ne conserve pas. Enregistrer quand même&#xa0;?</translation>
    </message>
    <message>
        <source>Saving %1:
%2
Save anyway?</source>
        <translation>Enregistrement de %1&#xa0;:
%2
Enregistrer quand même&#xa0;?</translation>
    </message>
    <message>
        <source>Line %1 counts the sprites after it, and a sprite is added or taken out among them: Quorvane cannot tell whether that count should change, and leaves it as it is.</source>
        <translation>La ligne %1 compte les sprites qui la suivent, et un sprite est ajouté ou retiré parmi eux&#xa0;: Quorvane ne peut pas savoir si ce nombre doit changer et le laisse tel quel.</translation>
    </message>
    <message>
        <source>The file has labels (action 10), so the count of a skip may be a label&apos;s number: Quorvane leaves the counts of its skips as they are.</source>
        <translation>Le fichier a des étiquettes (action 10), le nombre d&apos;un saut peut donc être le numéro d&apos;une étiquette&#xa0;: Quorvane laisse les nombres de ses sauts tels quels.</translation>
    </message>
    <message>
        <source>The skip in line %1 would have to cover %2 sprites, more than the 255 it can count: its count is left as it is.</source>
        <translation>Le saut de la ligne %1 devrait couvrir %2 sprites, plus que les 255 qu&apos;il peut compter&#xa0;: son nombre est laissé tel quel.</translation>
    </message>
    <message>
        <source>The file&apos;s GRF version holds no names in language 0x%1: they are not saved.</source>
        <translation>La version GRF du fichier ne connaît pas de noms en langue 0x%1&#xa0;: ils ne sont pas enregistrés.</translation>
    </message>
    <message>
        <source>The climate condition in line %1 is in a form of the file&apos;s own: saving rewrites it as Quorvane writes it.</source>
        <translation>La condition de climat de la ligne %1 a une forme propre au fichier&#xa0;: l&apos;enregistrement la réécrit comme Quorvane l&apos;écrit.</translation>
    </message>
    <message>
        <source>Names in a language that only GRF version %1 holds make the file one of version %1: every player sees the same names, but the file&apos;s other sprites may mean something else to the game in that version.</source>
        <translation>Des noms dans une langue que seule la version GRF %1 connaît font du fichier un fichier de version %1&#xa0;: chaque joueur voit les mêmes noms, mais les autres sprites du fichier peuvent avoir un autre sens pour le jeu dans cette version.</translation>
    </message>
    <message>
        <source>An NFO without its image file cannot hold the real sprite of %1 (1 real sprite). Go on without it?</source>
        <translation>Un NFO sans son fichier d&apos;image ne peut pas contenir le sprite réel de %1 (1 sprite réel). Continuer sans lui&#xa0;?</translation>
    </message>
    <message>
        <source>Go on without it</source>
        <translation>Continuer sans lui</translation>
    </message>
</context>
<context>
    <name>app::EditHistory</name>
    <message>
        <source>Edit name</source>
        <translation>Modifier le nom</translation>
    </message>
    <message>
        <source>Typing</source>
        <translation>Saisie</translation>
    </message>
</context>
<context>
    <name>app::FindBar</name>
    <message>
        <source>Find:</source>
        <translation>Rechercher&#xa0;:</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Previous match (Shift+F3)</source>
        <translation>Occurrence précédente (Maj+F3)</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Next match (F3)</source>
        <translation>Occurrence suivante (F3)</translation>
    </message>
    <message>
        <source>Close (Esc)</source>
        <translation>Fermer (Échap)</translation>
    </message>
    <message>
        <source>Replace with:</source>
        <translation>Remplacer par&#xa0;:</translation>
    </message>
    <message>
        <source>in</source>
        <translation>dans</translation>
    </message>
    <message>
        <source>All tabs</source>
        <translation>Tous les onglets</translation>
    </message>
    <message>
        <source>Replace all</source>
        <translation>Tout remplacer</translation>
    </message>
    <message>
        <source>Every language</source>
        <translation>Toutes les langues</translation>
    </message>
    <message>
        <source>Find and replace in the names of every language, not only in the one shown</source>
        <translation>Rechercher et remplacer dans les noms de toutes les langues, pas seulement dans celle affichée</translation>
    </message>
</context>
<context>
    <name>app::FindCommands</name>
    <message>
        <source>No matches</source>
        <translation>Aucune occurrence</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>1 match</source>
        <translation>1 occurrence</translation>
    </message>
    <message>
        <source>%1 matches</source>
        <translation>%1 occurrences</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>No name changed</source>
        <translation>Aucun nom modifié</translation>
    </message>
    <message>
        <source>1 name changed</source>
        <translation>1 nom modifié</translation>
    </message>
    <message>
        <source>%1 names changed</source>
        <translation>%1 noms modifiés</translation>
    </message>
</context>
<context>
    <name>app::GameCheckDialog</name>
    <message>
        <source>Check in game</source>
        <translation>Vérifier en jeu</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Running the game in %1 (%2 of %3)...</source>
        <translation>Le jeu tourne&#xa0;: %1 (%2 sur %3)...</translation>
    </message>
    <message>
        <source>The check was cancelled.</source>
        <translation>La vérification a été annulée.</translation>
    </message>
    <message>
        <source>The check could not be finished.</source>
        <translation>La vérification n&apos;a pas pu être terminée.</translation>
    </message>
    <message>
        <source>The game shows the names as typed.</source>
        <translation>Le jeu affiche les noms tels qu&apos;ils ont été saisis.</translation>
    </message>
    <message>
        <source>The game does not show every name as typed.</source>
        <translation>Le jeu n&apos;affiche pas chaque nom tel qu&apos;il a été saisi.</translation>
    </message>
</context>
<context>
    <name>app::GameCheckModel</name>
    <message>
        <source>The game shows something else than was typed</source>
        <translation>Le jeu affiche autre chose que ce qui a été saisi</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>oui</translation>
    </message>
    <message>
        <source>no</source>
        <translation>non</translation>
    </message>
    <message>
        <source>Climate</source>
        <translation>Climat</translation>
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
        <translation>Nom saisi</translation>
    </message>
    <message>
        <source>Name in the game</source>
        <translation>Nom dans le jeu</translation>
    </message>
    <message>
        <source>Offered</source>
        <translation>Disponible</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
</context>
<context>
    <name>app::GamePlays</name>
    <message>
        <source>The game ended as soon as it started.</source>
        <translation>Le jeu s&apos;est arrêté dès son lancement.</translation>
    </message>
    <message>
        <source>The game ended as soon as it started: %1</source>
        <translation>Le jeu s&apos;est arrêté dès son lancement&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>app::GrfCommands</name>
    <message>
        <source>There is no NFO file to encode yet: create or select one, then save the names</source>
        <translation>Il n&apos;y a pas encore de fichier NFO à encoder&#xa0;: créez-en ou choisissez-en un, puis enregistrez les noms</translation>
    </message>
    <message>
        <source>There is no NFO file to check yet: create or select one, then save the names</source>
        <translation>Il n&apos;y a pas encore de fichier NFO à vérifier&#xa0;: créez-en ou choisissez-en un, puis enregistrez les noms</translation>
    </message>
    <message>
        <source>Choose the game&apos;s program file now?</source>
        <translation>Choisir le fichier programme du jeu maintenant&#xa0;?</translation>
    </message>
    <message>
        <source>There is no NFO file to try yet: create or select one, then save the names</source>
        <translation>Il n&apos;y a pas encore de fichier NFO à essayer&#xa0;: créez-en ou choisissez-en un, puis enregistrez les noms</translation>
    </message>
    <message>
        <source>%1 holds %2 real sprites, which the NFO does not hold: making the GRF replaces it without them. Replace it?</source>
        <translation>%1 contient %2 sprites réels, que le NFO ne contient pas&#xa0;: créer le GRF le remplace sans eux. Le remplacer&#xa0;?</translation>
    </message>
    <message>
        <source>Replace it</source>
        <translation>Le remplacer</translation>
    </message>
    <message>
        <source>%1 holds 1 real sprite, which the NFO does not hold: making the GRF replaces it without it. Replace it?</source>
        <translation>%1 contient 1 sprite réel, que le NFO ne contient pas&#xa0;: créer le GRF le remplace sans ce sprite. Le remplacer&#xa0;?</translation>
    </message>
</context>
<context>
    <name>app::GrfReportDialog</name>
    <message>
        <source>Make GRF</source>
        <translation>Créer le GRF</translation>
    </message>
    <message>
        <source>GRF file written: %1
%2 sprites, %3 names, %4 bytes.</source>
        <translation>Fichier GRF écrit&#xa0;: %1
%2 sprites, %3 noms, %4 octets.</translation>
    </message>
    <message>
        <source>1 warning; the bytes found are encoded:</source>
        <translation>1 avertissement&#xa0;; les octets trouvés sont encodés&#xa0;:</translation>
    </message>
    <message>
        <source>%1 warnings; the bytes found are encoded:</source>
        <translation>%1 avertissements&#xa0;; les octets trouvés sont encodés&#xa0;:</translation>
    </message>
    <message>
        <source>... and %1 more.</source>
        <translation>... et %1 de plus.</translation>
    </message>
    <message>
        <source>Copy to the game&apos;s NewGRF folder</source>
        <translation>Copier dans le dossier NewGRF du jeu</translation>
    </message>
    <message>
        <source>Change folder...</source>
        <translation>Changer de dossier...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>The game&apos;s NewGRF folder: %1</source>
        <translation>Dossier NewGRF du jeu&#xa0;: %1</translation>
    </message>
    <message>
        <source>The game reads add-ons from %1 folders; the copy asks which one.</source>
        <translation>Le jeu lit les NewGRF dans %1 dossiers&#xa0;; la copie demande lequel utiliser.</translation>
    </message>
    <message>
        <source>The game&apos;s NewGRF folder</source>
        <translation>Dossier NewGRF du jeu</translation>
    </message>
    <message>
        <source>The game reads add-ons from each of these folders. Copy to:</source>
        <translation>Le jeu lit les NewGRF dans chacun de ces dossiers. Copier vers&#xa0;:</translation>
    </message>
    <message>
        <source>%1 in %2 is a link to %3. Replace the link with the new GRF?</source>
        <translation>%1 dans %2 est un lien vers %3. Remplacer le lien par le nouveau GRF&#xa0;?</translation>
    </message>
    <message>
        <source>%1 is already in %2. Replace it?</source>
        <translation>%1 est déjà dans %2. Le remplacer&#xa0;?</translation>
    </message>
    <message>
        <source>Copied to %1.</source>
        <translation>Copié vers %1.</translation>
    </message>
</context>
<context>
    <name>app::GridCommands</name>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Clear grids</source>
        <translation>Vider les tableaux</translation>
    </message>
    <message>
        <source>Clear only the names for all languages, or the names in every language?</source>
        <translation>Effacer seulement les noms pour toutes les langues, ou les noms dans chaque langue&#xa0;?</translation>
    </message>
    <message>
        <source>Clear only the names in %1, or the names in every language?</source>
        <translation>Effacer seulement les noms en %1, ou les noms dans chaque langue&#xa0;?</translation>
    </message>
    <message>
        <source>Only for all languages</source>
        <translation>Seulement pour toutes les langues</translation>
    </message>
    <message>
        <source>Only %1</source>
        <translation>Seulement %1</translation>
    </message>
    <message>
        <source>Every language</source>
        <translation>Toutes les langues</translation>
    </message>
</context>
<context>
    <name>app::HeaderBinding</name>
    <message>
        <source>The file ID is empty: the file was saved with the GRF ID &quot;0000&quot;, which other add-ons may have too, and two add-ons with the same GRF ID cannot be used together. Type four characters of your own.</source>
        <translation>L&apos;ID du fichier est vide&#xa0;: le fichier a été enregistré avec l&apos;ID GRF «&#xa0;0000&#xa0;», que d&apos;autres NewGRF peuvent aussi avoir, et deux NewGRF de même ID GRF ne peuvent pas être utilisés ensemble. Saisissez quatre caractères de votre choix.</translation>
    </message>
    <message>
        <source>The description is empty: the file was saved without one, so the add-on has no name in the game&apos;s list of NewGRFs.</source>
        <translation>La description est vide&#xa0;: le fichier a été enregistré sans description, le NewGRF n&apos;a donc pas de nom dans la liste des NewGRF du jeu.</translation>
    </message>
    <message>
        <source>The climate condition in line %1 is in a form of the file&apos;s own, which Quorvane keeps as it is. Choosing a climate rewrites it as Quorvane writes it when the file is saved. Choose &quot;%2&quot;?</source>
        <translation>La condition de climat de la ligne %1 a une forme propre au fichier, que Quorvane conserve telle quelle. Choisir un climat la réécrit comme Quorvane l&apos;écrit à l&apos;enregistrement du fichier. Choisir «&#xa0;%2&#xa0;»&#xa0;?</translation>
    </message>
    <message>
        <source>As in the file</source>
        <translation>Comme dans le fichier</translation>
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
        <translation>Ce nom fait %L1 octets&#xa0;: aucun GRF ne peut contenir un nom aussi long. Il n&apos;est pas ouvert pour modification dans sa cellule, qui accepte les noms jusqu&apos;aux %L2 octets qu&apos;un GRF peut contenir. Pour le remplacer, tapez par-dessus ou collez un autre nom&#xa0;; Suppr l&apos;efface.</translation>
    </message>
</context>
<context>
    <name>app::NameTableModel</name>
    <message>
        <source>This name is %L1 bytes long: no GRF can hold a name this long.</source>
        <translation>Ce nom fait %L1 octets&#xa0;: aucun GRF ne peut contenir un nom aussi long.</translation>
    </message>
    <message>
        <source>%1 of %2 names entered</source>
        <translation>%1 noms saisis sur %2</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Vehicle Name</source>
        <translation>Nom du véhicule</translation>
    </message>
    <message>
        <source>Change of text form</source>
        <translation>Changement de forme du texte</translation>
    </message>
    <message>
        <source>No name in %1: its players see the name for all languages.</source>
        <translation>Aucun nom en %1&#xa0;: les joueurs de cette langue voient le nom pour toutes les langues.</translation>
    </message>
    <message>
        <source>No name in %1: its players see the name in %2.</source>
        <translation>Aucun nom en %1&#xa0;: les joueurs de cette langue voient le nom en %2.</translation>
    </message>
    <message>
        <source>No name in %1: its players see the game&apos;s own name.</source>
        <translation>Aucun nom en %1&#xa0;: les joueurs de cette langue voient le nom propre au jeu.</translation>
    </message>
</context>
<context>
    <name>app::TAboutForm</name>
    <message>
        <source>About this program</source>
        <translation>À propos de ce programme</translation>
    </message>
    <message>
        <source>Version %1, released %2</source>
        <translation>Version %1, publiée le %2</translation>
    </message>
    <message>
        <source>Copyright © %1 the Quorvane developers</source>
        <translation>Copyright © %1 les développeurs de Quorvane</translation>
    </message>
    <message>
        <source>Made with C++ and Qt %1</source>
        <translation>Réalisé avec C++ et Qt %1</translation>
    </message>
    <message>
        <source>E-mail:</source>
        <translation>E-mail&#xa0;:</translation>
    </message>
    <message>
        <source>Website:</source>
        <translation>Site web&#xa0;:</translation>
    </message>
    <message>
        <source>Quorvane is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License as published by the Free Software Foundation, either version 3 of the License, or (at your option) any later version.

It comes WITHOUT ANY WARRANTY; without even the implied warranty of MERCHANTABILITY or FITNESS FOR A PARTICULAR PURPOSE. The licence&apos;s full text and more: &lt;https://www.gnu.org/licenses/&gt;.</source>
        <translation>Quorvane est un logiciel libre&#xa0;: vous pouvez le redistribuer et/ou le modifier selon les termes de la Licence publique générale GNU telle que publiée par la Free Software Foundation, soit la version 3 de la licence, soit (à votre choix) toute version ultérieure.

Il est fourni SANS AUCUNE GARANTIE, sans même la garantie implicite de QUALITÉ MARCHANDE ou d&apos;ADÉQUATION À UN USAGE PARTICULIER. Le texte complet de la licence et plus&#xa0;: &lt;https://www.gnu.org/licenses/&gt;.</translation>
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
        <translation>Créer/choisir NFO...</translation>
    </message>
    <message>
        <source>Create or select the NFO file (Ctrl+O)</source>
        <translation>Créer ou choisir le fichier NFO (Ctrl+O)</translation>
    </message>
    <message>
        <source>Save NFO</source>
        <translation>Enregistrer NFO</translation>
    </message>
    <message>
        <source>Save the names to the NFO file (Ctrl+S)</source>
        <translation>Enregistrer les noms dans le fichier NFO (Ctrl+S)</translation>
    </message>
    <message>
        <source>Save NFO As...</source>
        <translation>Enregistrer NFO sous...</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>À propos...</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Find...</source>
        <translation>Rechercher...</translation>
    </message>
    <message>
        <source>Replace...</source>
        <translation>Remplacer...</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Rechercher le suivant</translation>
    </message>
    <message>
        <source>Find Previous</source>
        <translation>Rechercher le précédent</translation>
    </message>
    <message>
        <source>NFO file path:</source>
        <translation>Chemin du fichier NFO&#xa0;:</translation>
    </message>
    <message>
        <source>Climate:</source>
        <translation>Climat&#xa0;:</translation>
    </message>
    <message>
        <source>File ID:</source>
        <translation>ID du fichier&#xa0;:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Description&#xa0;:</translation>
    </message>
    <message>
        <source>Copyright:</source>
        <translation>Copyright&#xa0;:</translation>
    </message>
    <message>
        <source>Clear grids</source>
        <translation>Vider les tableaux</translation>
    </message>
    <message>
        <source>GRF Encoding</source>
        <translation>Encodage GRF</translation>
    </message>
    <message>
        <source>GRFCodec file path:</source>
        <translation>Chemin de GRFCodec&#xa0;:</translation>
    </message>
    <message>
        <source>Choose the GRFCodec program</source>
        <translation>Choisir le programme GRFCodec</translation>
    </message>
    <message>
        <source>Make GRF...</source>
        <translation>Créer le GRF...</translation>
    </message>
    <message>
        <source>Check in game</source>
        <translation>Vérifier en jeu</translation>
    </message>
    <message>
        <source>Check in game in every climate</source>
        <translation>Vérifier en jeu dans chaque climat</translation>
    </message>
    <message>
        <source>TTD NFO (*.nfo)</source>
        <translation>NFO de TTD (*.nfo)</translation>
    </message>
    <message>
        <source>Save NFO As</source>
        <translation>Enregistrer NFO sous</translation>
    </message>
    <message>
        <source>GRFCodec (%1)</source>
        <translation>GRFCodec (%1)</translation>
    </message>
    <message>
        <source>Choose the game&apos;s program</source>
        <translation>Choisir le programme du jeu</translation>
    </message>
    <message>
        <source>The language whose names the grids show and edit</source>
        <translation>La langue dont les tableaux affichent et modifient les noms</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Create or select an NFO file</source>
        <translation>Créer ou choisir un fichier NFO</translation>
    </message>
    <message>
        <source>Try in game</source>
        <translation>Essayer en jeu</translation>
    </message>
    <message>
        <source>The GRF ID, four characters: the game tells add-ons apart by it, and two add-ons with the same GRF ID cannot be used together.</source>
        <translation>L&apos;ID GRF, quatre caractères&#xa0;: le jeu distingue les NewGRF par cet ID, et deux NewGRF de même ID GRF ne peuvent pas être utilisés ensemble.</translation>
    </message>
    <message>
        <source>The add-on&apos;s name in the game&apos;s list of NewGRFs.</source>
        <translation>Le nom du NewGRF dans la liste des NewGRF du jeu.</translation>
    </message>
    <message>
        <source>Shown as the add-on&apos;s description when it is chosen in the game&apos;s list of NewGRFs.</source>
        <translation>Affichée comme description du NewGRF quand il est choisi dans la liste des NewGRF du jeu.</translation>
    </message>
    <message>
        <source>TTD add-on (*.grf)</source>
        <translation>NewGRF de TTD (*.grf)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
</context>
<context>
    <name>game</name>
    <message>
        <source>Unicode text, %1 byte</source>
        <translation>Texte Unicode, %1 octet</translation>
    </message>
    <message>
        <source>Unicode text, %1 bytes</source>
        <translation>Texte Unicode, %1 octets</translation>
    </message>
    <message>
        <source>8-bit text, %1 byte</source>
        <translation>Texte 8 bits, %1 octet</translation>
    </message>
    <message>
        <source>8-bit text, %1 bytes</source>
        <translation>Texte 8 bits, %1 octets</translation>
    </message>
    <message>
        <source>the game shows an empty name here</source>
        <translation>le jeu affiche ici un nom vide</translation>
    </message>
    <message>
        <source>the game will show a broken text here</source>
        <translation>le jeu affichera ici un texte cassé</translation>
    </message>
    <message>
        <source>a control character, which the game does not draw</source>
        <translation>un caractère de contrôle, que le jeu ne dessine pas</translation>
    </message>
    <message>
        <source>in the range where the game keeps its own control codes (colours and text substitutions)</source>
        <translation>dans la plage où le jeu garde ses propres codes de contrôle (couleurs et substitutions de texte)</translation>
    </message>
    <message>
        <source>a control code in the game (colours and text substitutions)</source>
        <translation>un code de contrôle dans le jeu (couleurs et substitutions de texte)</translation>
    </message>
    <message>
        <source>shown by the game as the euro sign</source>
        <translation>affiché par le jeu comme le signe euro</translation>
    </message>
    <message>
        <source>shown by the game as Y with diaeresis</source>
        <translation>affiché par le jeu comme un Y tréma</translation>
    </message>
    <message>
        <source>drawn by the game as a symbol (an arrow, tick, cross or vehicle sign)</source>
        <translation>dessiné par le jeu comme un symbole (une flèche, une coche, une croix ou un signe de véhicule)</translation>
    </message>
    <message>
        <source>The language file ends in the middle of its strings.</source>
        <translation>Le fichier de langue se termine au milieu de ses textes.</translation>
    </message>
    <message>
        <source>It is not one of the game&apos;s language files.</source>
        <translation>Ce n&apos;est pas un des fichiers de langue du jeu.</translation>
    </message>
</context>
<context>
    <name>grfbuild</name>
    <message>
        <source>OpenTTD was not found. Install the game and a base graphics set, or choose the game&apos;s program file.</source>
        <translation>OpenTTD est introuvable. Installez le jeu et des graphismes de base, ou choisissez le fichier programme du jeu.</translation>
    </message>
    <message>
        <source>openttd.exe was looked for in %1, and on PATH.</source>
        <translation>openttd.exe a été cherché dans %1 et dans le PATH.</translation>
    </message>
    <message>
        <source>OpenTTD was not found. Install the game and a base graphics set, for example with &quot;sudo apt-get install openttd openttd-opengfx&quot;, or choose the game&apos;s program file.</source>
        <translation>OpenTTD est introuvable. Installez le jeu et des graphismes de base, par exemple avec «&#xa0;sudo apt-get install openttd openttd-opengfx&#xa0;», ou choisissez le fichier programme du jeu.</translation>
    </message>
    <message>
        <source>The game program &quot;%1&quot; was not found or cannot be run.</source>
        <translation>Le programme du jeu «&#xa0;%1&#xa0;» est introuvable ou ne peut pas être exécuté.</translation>
    </message>
    <message>
        <source>The game &quot;%1&quot; is a %2 package, which runs in a sandbox with folders of its own; it cannot be started without the game&apos;s own settings, saves and add-ons. Install OpenTTD from the system&apos;s packages (openttd) or choose another program file.</source>
        <translation>Le jeu «&#xa0;%1&#xa0;» est un paquet %2, qui tourne dans un bac à sable avec ses propres dossiers&#xa0;; il ne peut pas être lancé sans les paramètres, sauvegardes et NewGRF propres au jeu. Installez OpenTTD depuis les paquets du système (openttd) ou choisissez un autre fichier programme.</translation>
    </message>
    <message>
        <source>Cannot create a temporary folder for the game: %1</source>
        <translation>Impossible de créer un dossier temporaire pour le jeu&#xa0;: %1</translation>
    </message>
    <message>
        <source>Cannot write the game&apos;s files into &quot;%1&quot;.</source>
        <translation>Impossible d&apos;écrire les fichiers du jeu dans «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>The game &quot;%1&quot; could not be started: %2</source>
        <translation>Le jeu «&#xa0;%1&#xa0;» n&apos;a pas pu être lancé&#xa0;: %2</translation>
    </message>
    <message>
        <source>The game wrote more than %1 MB while checking in %2, far more than a check needs; it was stopped.</source>
        <translation>Le jeu a écrit plus de %1 Mo pendant la vérification (%2), bien plus qu&apos;une vérification n&apos;en demande&#xa0;; il a été arrêté.</translation>
    </message>
    <message>
        <source>The game stopped unexpectedly while checking in %1.</source>
        <translation>Le jeu s&apos;est arrêté de façon inattendue pendant la vérification (%1).</translation>
    </message>
    <message>
        <source>The game did not finish within 1 second.</source>
        <translation>Le jeu n&apos;a pas terminé en 1 seconde.</translation>
    </message>
    <message>
        <source>The game did not finish within %1 seconds.</source>
        <translation>Le jeu n&apos;a pas terminé en %1 secondes.</translation>
    </message>
    <message>
        <source>GRFCodec cannot be started on &quot;%1&quot;: the console (cmd.exe) would take the part between two &quot;%&quot; for a variable&apos;s name. Rename the file or folder without &quot;%&quot;, or leave the GRFCodec path empty to use the built-in encoder</source>
        <translation>GRFCodec ne peut pas être lancé sur «&#xa0;%1&#xa0;»&#xa0;: la console (cmd.exe) prendrait la partie entre deux «&#xa0;%&#xa0;» pour un nom de variable. Renommez le fichier ou le dossier sans «&#xa0;%&#xa0;», ou laissez le chemin de GRFCodec vide pour utiliser l&apos;encodeur intégré</translation>
    </message>
    <message>
        <source>&quot;**&quot; includes a binary file, which the built-in encoder cannot encode; set the GRFCodec path to encode this file</source>
        <translation>«&#xa0;**&#xa0;» inclut un fichier binaire, que l&apos;encodeur intégré ne sait pas encoder&#xa0;; indiquez le chemin de GRFCodec pour encoder ce fichier</translation>
    </message>
    <message>
        <source>sprite number %1 where %2 was expected; it is encoded as sprite %2</source>
        <translation>numéro de sprite %1 là où %2 était attendu&#xa0;; il est encodé comme sprite %2</translation>
    </message>
    <message>
        <source>%1 is a real sprite (a picture from a file), which the built-in encoder cannot encode; set the GRFCodec path to encode this file</source>
        <translation>%1 est un sprite réel (une image tirée d&apos;un fichier), que l&apos;encodeur intégré ne sait pas encoder&#xa0;; indiquez le chemin de GRFCodec pour encoder ce fichier</translation>
    </message>
    <message>
        <source>sprite %1 says %2 bytes but has %3; the %3 bytes are encoded</source>
        <translation>le sprite %1 annonce %2 octets mais en a %3&#xa0;; les %3 octets sont encodés</translation>
    </message>
    <message>
        <source>Line %1: %2.</source>
        <translation>Ligne %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Cannot encode &quot;%1&quot;. %2</source>
        <translation>Impossible d&apos;encoder «&#xa0;%1&#xa0;». %2</translation>
    </message>
    <message>
        <source>It is the NFO file being encoded</source>
        <translation>C&apos;est le fichier NFO en cours d&apos;encodage</translation>
    </message>
    <message>
        <source>The console (cmd.exe) could not be started to run GRFCodec in</source>
        <translation>La console (cmd.exe) n&apos;a pas pu être lancée pour y exécuter GRFCodec</translation>
    </message>
    <message>
        <source>No terminal program found to run GRFCodec in (looked for %1).</source>
        <translation>Aucun programme de terminal trouvé pour y exécuter GRFCodec (cherché&#xa0;: %1).</translation>
    </message>
    <message>
        <source>GRFCodec has finished. Press Enter to close this window.</source>
        <translation>GRFCodec a terminé. Appuyez sur Entrée pour fermer cette fenêtre.</translation>
    </message>
    <message>
        <source>No terminal program could be started to run GRFCodec in (tried %1).</source>
        <translation>Aucun programme de terminal n&apos;a pu être lancé pour y exécuter GRFCodec (essayé&#xa0;: %1).</translation>
    </message>
    <message>
        <source>Cannot create folder &quot;%1&quot;. %2</source>
        <translation>Impossible de créer le dossier «&#xa0;%1&#xa0;». %2</translation>
    </message>
    <message>
        <source>Cannot create a folder for the game: %1</source>
        <translation>Impossible de créer un dossier pour le jeu&#xa0;: %1</translation>
    </message>
    <message>
        <source>The game stopped with exit code %1.</source>
        <translation>Le jeu s&apos;est arrêté avec le code de sortie %1.</translation>
    </message>
    <message>
        <source>The game stopped with exit code %1: %2</source>
        <translation>Le jeu s&apos;est arrêté avec le code de sortie %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Install a base graphics set such as openttd-opengfx.</source>
        <translation>Installez des graphismes de base comme openttd-opengfx.</translation>
    </message>
    <message>
        <source>The game did not run the check script; it needs OpenTTD 13 or later.</source>
        <translation>Le jeu n&apos;a pas exécuté le script de vérification&#xa0;; il faut OpenTTD 13 ou plus récent.</translation>
    </message>
    <message>
        <source>The game ended before the check script had listed every vehicle.</source>
        <translation>Le jeu s&apos;est terminé avant que le script de vérification ait listé tous les véhicules.</translation>
    </message>
    <message>
        <source>not offered in %1</source>
        <translation>non disponible (%1)</translation>
    </message>
    <message>
        <source>offered</source>
        <translation>disponible</translation>
    </message>
    <message>
        <source>shows something else</source>
        <translation>affiche autre chose</translation>
    </message>
    <message>
        <source>shows as typed; needs a font set in the game</source>
        <translation>tel que saisi&#xa0;; demande une police choisie dans le jeu</translation>
    </message>
    <message>
        <source>shows as typed</source>
        <translation>tel que saisi</translation>
    </message>
    <message>
        <source>Language 0x%1</source>
        <translation>Langue 0x%1</translation>
    </message>
    <message>
        <source>%1, in %2</source>
        <translation>%1, langue&#xa0;: %2</translation>
    </message>
    <message>
        <source>the add-on &quot;%1&quot; is active</source>
        <translation>le NewGRF «&#xa0;%1&#xa0;» est actif</translation>
    </message>
    <message>
        <source>the add-on &quot;%1&quot; is disabled in this climate</source>
        <translation>le NewGRF «&#xa0;%1&#xa0;» est désactivé dans ce climat</translation>
    </message>
    <message>
        <source>the game did not load the add-on</source>
        <translation>le jeu n&apos;a pas chargé le NewGRF</translation>
    </message>
    <message>
        <source>the game offers 1 vehicle</source>
        <translation>le jeu propose 1 véhicule</translation>
    </message>
    <message>
        <source>the game offers %1 vehicles</source>
        <translation>le jeu propose %1 véhicules</translation>
    </message>
    <message>
        <source>%1 of %2 typed names show as typed</source>
        <translation>%1 noms saisis sur %2 s&apos;affichent tels que saisis</translation>
    </message>
    <message>
        <source>1 name is for a vehicle not offered in %1</source>
        <translation>1 nom est pour un véhicule non disponible (%1)</translation>
    </message>
    <message>
        <source>%1 names are for vehicles not offered in %2</source>
        <translation>%1 noms sont pour des véhicules non disponibles (%2)</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>Two clauses of the game check&apos;s summary, one after the other.</extracomment>
        <translation>%1&#xa0;; %2</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The game says: %1</source>
        <translation>Le jeu indique&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1: the add-on &quot;%2&quot; is disabled in this climate, as made: it is for %3 only.</source>
        <translation>%1&#xa0;: le NewGRF «&#xa0;%2&#xa0;» est désactivé dans ce climat, comme prévu&#xa0;: il n&apos;est fait que pour ce climat&#xa0;: %3.</translation>
    </message>
    <message>
        <source>The GRF file is damaged: at offset %1 expected %2, found %3</source>
        <translation>Le fichier GRF est endommagé&#xa0;: à l&apos;offset %1, attendu&#xa0;: %2&#xa0;; trouvé&#xa0;: %3</translation>
    </message>
    <message>
        <source>The GRF file is cut short: at offset %1 expected %2, but the file ends at offset %3</source>
        <translation>Le fichier GRF est tronqué&#xa0;: à l&apos;offset %1, attendu&#xa0;: %2, mais le fichier se termine à l&apos;offset %3</translation>
    </message>
    <message>
        <source>1 byte</source>
        <translation>1 octet</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 octets</translation>
    </message>
    <message>
        <source>the real sprite&apos;s %1 of data</source>
        <translation>les %1 de données du sprite réel</translation>
    </message>
    <message>
        <source>the next code of the real sprite at offset %1, which decodes to %2</source>
        <translation>le code suivant du sprite réel à l&apos;offset %1, qui se décode en %2</translation>
    </message>
    <message>
        <source>a run of at most %1 in the real sprite at offset %2</source>
        <translation>une suite d&apos;au plus %1 dans le sprite réel à l&apos;offset %2</translation>
    </message>
    <message>
        <source>one of %1</source>
        <translation>une longueur de %1</translation>
    </message>
    <message>
        <source>a run of %1 in the real sprite at offset %2</source>
        <translation>une suite de %1 dans le sprite réel à l&apos;offset %2</translation>
    </message>
    <message>
        <source>the distance of a copy in the real sprite at offset %1</source>
        <translation>la distance d&apos;une copie dans le sprite réel à l&apos;offset %1</translation>
    </message>
    <message>
        <source>a copy of at most %1 from at most %2 back in the real sprite at offset %3</source>
        <translation>une copie d&apos;au plus %1 depuis au plus %2 en arrière dans le sprite réel à l&apos;offset %3</translation>
    </message>
    <message>
        <source>one of %1 from %2 back</source>
        <translation>une longueur de %1, %2 en arrière</translation>
    </message>
    <message>
        <source>a sprite&apos;s size (2 bytes), or 00 00 after the last</source>
        <translation>la taille d&apos;un sprite (2 octets), ou 00 00 après le dernier</translation>
    </message>
    <message>
        <source>the type of the sprite at offset %1</source>
        <translation>le type du sprite à l&apos;offset %1</translation>
    </message>
    <message>
        <source>a pseudo-sprite of %1</source>
        <translation>un pseudo-sprite de %1</translation>
    </message>
    <message>
        <source>the rest of a real sprite&apos;s head (7 bytes)</source>
        <translation>le reste de l&apos;en-tête d&apos;un sprite réel (7 octets)</translation>
    </message>
    <message>
        <source>a real sprite of at least 8 bytes</source>
        <translation>un sprite réel d&apos;au moins 8 octets</translation>
    </message>
    <message>
        <source>a size of %1</source>
        <translation>une taille de %1</translation>
    </message>
    <message>
        <source>the sprite section&apos;s offset (4 bytes)</source>
        <translation>l&apos;offset de la section des sprites (4 octets)</translation>
    </message>
    <message>
        <source>the offset of a sprite section within the file, which ends at offset %1</source>
        <translation>l&apos;offset d&apos;une section de sprites dans le fichier, qui se termine à l&apos;offset %1</translation>
    </message>
    <message>
        <source>one that points to offset %1</source>
        <translation>une valeur qui pointe vers l&apos;offset %1</translation>
    </message>
    <message>
        <source>the compression byte 00</source>
        <translation>l&apos;octet de compression 00</translation>
    </message>
    <message>
        <source>a sprite&apos;s size (4 bytes), or 00 00 00 00 after the last</source>
        <translation>la taille d&apos;un sprite (4 octets), ou 00 00 00 00 après le dernier</translation>
    </message>
    <message>
        <source>a sprite reference of 4 bytes</source>
        <translation>une référence de sprite de 4 octets</translation>
    </message>
    <message>
        <source>the sprite section ID of a real sprite (4 bytes)</source>
        <translation>l&apos;ID de section des sprites d&apos;un sprite réel (4 octets)</translation>
    </message>
    <message>
        <source>a pseudo-sprite (FF) or a reference to a real sprite (FD)</source>
        <translation>un pseudo-sprite (FF) ou une référence à un sprite réel (FD)</translation>
    </message>
    <message>
        <source>a sprite section ID (4 bytes), or 00 00 00 00 after the last</source>
        <translation>un ID de section de sprites (4 octets), ou 00 00 00 00 après le dernier</translation>
    </message>
    <message>
        <source>the size of a sprite section entry (4 bytes)</source>
        <translation>la taille d&apos;une entrée de la section des sprites (4 octets)</translation>
    </message>
    <message>
        <source>a sprite section entry of %1</source>
        <translation>une entrée de la section des sprites de %1</translation>
    </message>
    <message>
        <source>sprite 0 (04 00 00 00 FF and the sprite count)</source>
        <translation>le sprite 0 (04 00 00 00 FF et le nombre de sprites)</translation>
    </message>
    <message>
        <source>another sprite</source>
        <translation>un autre sprite</translation>
    </message>
    <message>
        <source>the end of the sprites</source>
        <translation>la fin des sprites</translation>
    </message>
    <message>
        <source>This is not a GRF file: at offset 0 expected sprite 0 (04 00 FF and the sprite count) or the signature of GRF container version 2 (00 00 47 52 46 82 0D 0A 1A 0A)</source>
        <translation>Ce n&apos;est pas un fichier GRF&#xa0;: à l&apos;offset 0, attendu&#xa0;: le sprite 0 (04 00 FF et le nombre de sprites) ou la signature du conteneur GRF version 2 (00 00 47 52 46 82 0D 0A 1A 0A)</translation>
    </message>
</context>
<context>
    <name>nfo</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas une valeur entière valide</translation>
    </message>
    <message>
        <source>Version/Copyright line not found</source>
        <translation>Ligne de version/copyright introuvable</translation>
    </message>
    <message>
        <source>Line %1: %2.</source>
        <translation>Ligne %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>the line has more than %1 characters, more than any sprite needs: a sprite holds at most %2 bytes</source>
        <translation>la ligne a plus de %1 caractères, plus qu&apos;aucun sprite n&apos;en demande&#xa0;: un sprite contient au plus %2 octets</translation>
    </message>
    <message>
        <source>the file is empty; GRFCodec needs a first line beginning with &quot;// &quot;</source>
        <translation>le fichier est vide&#xa0;; GRFCodec demande une première ligne commençant par «&#xa0;//&#xa0;»</translation>
    </message>
    <message>
        <source>GRFCodec needs a first line beginning with &quot;// &quot;; found %1</source>
        <translation>GRFCodec demande une première ligne commençant par «&#xa0;//&#xa0;»&#xa0;; trouvé&#xa0;: %1</translation>
    </message>
    <message>
        <source>after %1 GRFCodec skips this line as the format line; found %2</source>
        <translation>après %1, GRFCodec saute cette ligne comme ligne de format&#xa0;; trouvé&#xa0;: %2</translation>
    </message>
    <message>
        <source>after %1 GRFCodec reads no sprite until a line beginning with &quot;// Format: &quot;, and there is none</source>
        <translation>après %1, GRFCodec ne lit aucun sprite avant une ligne commençant par «&#xa0;// Format:&#xa0;», et il n&apos;y en a pas</translation>
    </message>
    <message>
        <source>after %1 GRFCodec skips every line up to the one beginning with &quot;// Format: &quot;, this one too; found %2</source>
        <translation>après %1, GRFCodec saute toutes les lignes jusqu&apos;à celle qui commence par «&#xa0;// Format:&#xa0;», celle-ci aussi&#xa0;; trouvé&#xa0;: %2</translation>
    </message>
    <message>
        <source>sprite number %1 is larger than GRFCodec reads</source>
        <translation>le numéro de sprite %1 est plus grand que ce que lit GRFCodec</translation>
    </message>
    <message>
        <source>%1 adds a form to a real sprite, and no real sprite comes before it</source>
        <translation>%1 ajoute une forme à un sprite réel, et aucun sprite réel ne le précède</translation>
    </message>
    <message>
        <source>a byte count was expected after &quot;*&quot;; found %1</source>
        <translation>un nombre d&apos;octets était attendu après «&#xa0;*&#xa0;»&#xa0;; trouvé&#xa0;: %1</translation>
    </message>
    <message>
        <source>byte count %1 is larger than GRFCodec reads</source>
        <translation>le nombre d&apos;octets %1 est plus grand que ce que lit GRFCodec</translation>
    </message>
    <message>
        <source>GRFCodec reads quoted text on a line that continues a sprite only in files of Info version 5 or later; found %1</source>
        <translation>GRFCodec ne lit du texte entre guillemets sur une ligne qui continue un sprite que dans les fichiers d&apos;Info version 5 ou plus&#xa0;; trouvé&#xa0;: %1</translation>
    </message>
    <message>
        <source>found %1 where a sprite line &quot;N * SIZE XX XX ...&quot; or a comment was expected; hex pairs continue a sprite only after its first byte</source>
        <translation>%1 trouvé là où une ligne de sprite «&#xa0;N * SIZE XX XX ...&#xa0;» ou un commentaire était attendu&#xa0;; les paires hexadécimales ne continuent un sprite qu&apos;après son premier octet</translation>
    </message>
    <message>
        <source>found %1 where a sprite line &quot;N * SIZE XX XX ...&quot; or a comment was expected</source>
        <translation>%1 trouvé là où une ligne de sprite «&#xa0;N * SIZE XX XX ...&#xa0;» ou un commentaire était attendu</translation>
    </message>
    <message>
        <source>%1 is not a hex pair; each byte is two of the digits 0-9 and A-F, with a space or tab between bytes</source>
        <translation>%1 n&apos;est pas une paire hexadécimale&#xa0;; chaque octet s&apos;écrit avec deux des chiffres 0-9 et A-F, avec une espace ou une tabulation entre les octets</translation>
    </message>
    <message>
        <source>sprite %1 has more than %2 bytes, the most a sprite holds in a GRF of container version 1</source>
        <translation>le sprite %1 a plus de %2 octets, le maximum pour un sprite dans un GRF de conteneur version 1</translation>
    </message>
    <message>
        <source>the quoted text %1 has no closing quote on its line</source>
        <translation>le texte entre guillemets %1 n&apos;a pas de guillemet fermant sur sa ligne</translation>
    </message>
    <message>
        <source>the escape %1 in quoted text is not one GRFCodec reads; \U takes up to four hex digits</source>
        <translation>la séquence d&apos;échappement %1 dans un texte entre guillemets n&apos;est pas lue par GRFCodec&#xa0;; \U prend jusqu&apos;à quatre chiffres hexadécimaux</translation>
    </message>
    <message>
        <source>the escape %1 in quoted text is not one GRFCodec reads; it reads \n, \&quot;, \\, \XX and \UXXXX</source>
        <translation>la séquence d&apos;échappement %1 dans un texte entre guillemets n&apos;est pas lue par GRFCodec&#xa0;; il lit \n, \&quot;, \\, \XX et \UXXXX</translation>
    </message>
    <message>
        <source>the escape %1 is read by GRFCodec only in files of Info version 7 or later</source>
        <translation>la séquence d&apos;échappement %1 n&apos;est lue par GRFCodec que dans les fichiers d&apos;Info version 7 ou plus</translation>
    </message>
    <message>
        <source>the escape %1 is not one GRFCodec reads; \b, \w and \d take a decimal number, &quot;x&quot; and a hexadecimal one, or (\w and \d) a date</source>
        <translation>la séquence d&apos;échappement %1 n&apos;est pas lue par GRFCodec&#xa0;; \b, \w et \d prennent un nombre décimal, «&#xa0;x&#xa0;» et un nombre hexadécimal, ou (\w et \d) une date</translation>
    </message>
    <message>
        <source>the escape %1 holds a value larger than %2</source>
        <translation>la séquence d&apos;échappement %1 contient une valeur supérieure à %2</translation>
    </message>
    <message>
        <source>the escape %1 is not one GRFCodec knows</source>
        <translation>la séquence d&apos;échappement %1 n&apos;est pas connue de GRFCodec</translation>
    </message>
    <message>
        <source>sprite %1 has no bytes</source>
        <translation>le sprite %1 n&apos;a aucun octet</translation>
    </message>
</context>
<context>
    <name>settings</name>
    <message>
        <source>Unable to write to %1 (%2).</source>
        <translation>Impossible d&apos;écrire dans %1 (%2).</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Impossible d&apos;écrire dans %1</translation>
    </message>
</context>
<context>
    <name>storage</name>
    <message>
        <source>Stream write error (%1).</source>
        <translation>Erreur d&apos;écriture du flux (%1).</translation>
    </message>
    <message>
        <source>Stream write error (%1). The file could not be put back as it was; its previous content is kept in &quot;%2&quot;.</source>
        <translation>Erreur d&apos;écriture du flux (%1). Le fichier n&apos;a pas pu être remis dans son état d&apos;origine&#xa0;; son contenu précédent est conservé dans «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Impossible de créer le fichier «&#xa0;%1&#xa0;». %2</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Impossible d&apos;ouvrir le fichier «&#xa0;%1&#xa0;». %2</translation>
    </message>
    <message>
        <source>It is a named pipe, not a regular file</source>
        <translation>C&apos;est un tube nommé, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>It is a character device, not a regular file</source>
        <translation>C&apos;est un périphérique caractère, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>It is a block device, not a regular file</source>
        <translation>C&apos;est un périphérique bloc, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>It is a socket, not a regular file</source>
        <translation>C&apos;est une socket, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>It holds %1 bytes, too many to load into memory</source>
        <translation>Il contient %1 octets, trop pour être chargé en mémoire</translation>
    </message>
    <message>
        <source>It is a device, not a regular file</source>
        <translation>C&apos;est un périphérique, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; is reserved by Windows for a device</source>
        <translation>Le nom «&#xa0;%1&#xa0;» est réservé par Windows à un périphérique</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; ends in a dot, which Windows does not keep in a file name</source>
        <translation>Le nom «&#xa0;%1&#xa0;» se termine par un point, que Windows ne conserve pas dans un nom de fichier</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; ends in a space, which Windows does not keep in a file name</source>
        <translation>Le nom «&#xa0;%1&#xa0;» se termine par une espace, que Windows ne conserve pas dans un nom de fichier</translation>
    </message>
    <message>
        <source>It is a folder, not a regular file</source>
        <translation>C&apos;est un dossier, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>It is not a regular file</source>
        <translation>Ce n&apos;est pas un fichier ordinaire</translation>
    </message>
</context>
</TS>
