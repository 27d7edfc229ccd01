<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>cannot start the window program &quot;%1&quot;: %2</source>
        <translation>ウィンドウ版プログラム「%1」を起動できません: %2</translation>
    </message>
    <message>
        <source>cannot start the program &quot;%1&quot;: %2</source>
        <translation>プログラム「%1」を起動できません: %2</translation>
    </message>
    <message>
        <source>--interface-language needs a language code, such as de or pt_BR</source>
        <translation>--interface-language には de や pt_BR のような言語コードが必要です</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>不明なオプション「%1」</translation>
    </message>
    <message>
        <source>--make-grf needs the NFO file to encode</source>
        <translation>--make-grf にはエンコードする NFO ファイルを指定してください</translation>
    </message>
    <message>
        <source>--make-grf takes an NFO file and a GRF file, no more</source>
        <translation>--make-grf に指定できるのは NFO ファイルと GRF ファイルの 2 つだけです</translation>
    </message>
    <message>
        <source>only one NFO file can be opened</source>
        <translation>開ける NFO ファイルは 1 つだけです</translation>
    </message>
    <message>
        <source>%1:%2: warning: %3</source>
        <extracomment>As compilers say it, so that editors find the line: FILE:LINE: warning: TEXT</extracomment>
        <translation>%1:%2: 警告: %3</translation>
    </message>
    <message>
        <source>%1: warning: %2 more warnings not shown</source>
        <translation>%1: 警告: ほかに %2 件の警告は表示されていません</translation>
    </message>
    <message>
        <source>%1:%2: error: %3</source>
        <extracomment>As compilers say it, so that editors find the line: FILE:LINE: error: TEXT</extracomment>
        <translation>%1:%2: エラー: %3</translation>
    </message>
    <message>
        <source>Try &apos;quorvane --help&apos; for more information.</source>
        <translation>詳しくは「quorvane --help」を実行してください。</translation>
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
        <translation>使い方: quorvane [FILE.nfo|FILE.grf]
        quorvane --make-grf NAME.nfo [OUT.grf]
        quorvane --check-in-game NAME.nfo|NAME.grf [CLIMATE] [--language NAME]
        quorvane --play NAME.nfo [CLIMATE] [--language NAME]

TTD のオリジナル車両の代わりの名前を編集し、GRF アドオンのテキスト形式で
ある NFO ファイルとして保存します。

  FILE.nfo             この NFO ファイルをウィンドウで開く
  FILE.grf             このアドオンの GRF をウィンドウで開く (NFO として保存
                       するため)
  --make-grf NAME.nfo [OUT.grf]
                       ウィンドウを開かずに、内蔵エンコーダーで NAME.nfo を
                       エンコードして OUT.grf (指定がなければ同じ場所の
                       NAME.grf) に書き出す。警告は標準エラー出力に出る
  --check-in-game NAME.nfo|NAME.grf [CLIMATE]
                       インストール済みのゲームをアドオン付きで実行し、
                       各車両がどう表示されるかを一覧にする。CLIMATE は
                       temperate、arctic、tropical、toyland、all のいずれか。
                       --language russian はその言語でゲームを実行し、その
                       言語のプレイヤーに見える名前を比べる。--language all
                       はファイルに名前がある各言語で同じことをする
  --play NAME.nfo [CLIMATE] [--language NAME]
                       インストール済みのゲームをウィンドウで起動し、CLIMATE
                       (指定がなければファイル自身の気候) の新しいゲームを
                       アドオンを有効にして始める。ゲームフォルダーは専用の
                       ものを使い、言語は NAME (russian などの言語ファイル)
                       にする。ゲームが動き出したら 0、起動できなかったとき
                       は 1 を返して終わる
  -h, --help           このヘルプを表示して終了する
  --version            バージョンを表示して終了する

--make-grf の終了ステータス: GRF ファイルを書き出したとき 0、書き出さなかった
とき 1、コマンドラインが正しくないとき 2。
</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Vehicle Name Editor</source>
        <extracomment>The desktop entry&apos;s GenericName: what kind of program Quorvane is, in a few words.</extracomment>
        <translation>車両名エディター</translation>
    </message>
    <message>
        <source>Give TTD&apos;s original vehicles new names and write them as an NFO add-on for GRFCodec</source>
        <extracomment>The desktop entry&apos;s Comment, shown as the program&apos;s tooltip in menus.</extracomment>
        <translation>TTD のオリジナル車両に新しい名前を付け、GRFCodec 用の NFO アドオンとして書き出します</translation>
    </message>
</context>
<context>
    <name>EditHistory</name>
    <message>
        <source>Change climate</source>
        <translation>気候の変更</translation>
    </message>
</context>
<context>
    <name>ErrorBox</name>
    <message>
        <source>An unexpected error occurred</source>
        <translation>予期しないエラーが発生しました</translation>
    </message>
    <message>
        <source>There is not enough memory to complete this operation</source>
        <translation>メモリが不足しているため、この操作を完了できません</translation>
    </message>
    <message>
        <source>.</source>
        <extracomment>The mark added to end an error message that has none of its own; in a language that ends a sentence otherwise (Chinese and Japanese &quot;。&quot;), that mark.</extracomment>
        <translation>。</translation>
    </message>
</context>
<context>
    <name>GameWords</name>
    <message>
        <source>%1, %2</source>
        <extracomment>Two or more of the game&apos;s climates in a list, before the last one.</extracomment>
        <translation>%1、%2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>The last of the game&apos;s climates in a list.</extracomment>
        <translation>%1と%2</translation>
    </message>
    <message>
        <source>All climates</source>
        <translation>すべての気候</translation>
    </message>
</context>
<context>
    <name>GridClipboard</name>
    <message>
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <source>%1 of %2 lines does not fit</source>
        <translation>%2 行のうち %1 行が収まりません</translation>
    </message>
    <message>
        <source>%1 of %2 lines do not fit</source>
        <translation>%2 行のうち %1 行が収まりません</translation>
    </message>
    <message>
        <source>Nothing was pasted: %1 below row %3; the last row is %4.</source>
        <translation>何も貼り付けていません: %3 行目から下に、%1。最後の行は %4 行目です。</translation>
    </message>
    <message>
        <source>Nothing was pasted: line %1, character %2: %3</source>
        <translation>何も貼り付けていません: %1 行目の %2 文字目: %3</translation>
    </message>
    <message>
        <source>The first line, &quot;%1&quot;, was left out: it does not fit the lines below it, as a heading does not. The other lines were pasted.</source>
        <translation>1 行目の「%1」は見出しのように下の行と合わないため、省きました。ほかの行は貼り付けました。</translation>
    </message>
</context>
<context>
    <name>LanguageNames</name>
    <message>
        <source>Language 0x%1</source>
        <translation>言語 0x%1</translation>
    </message>
    <message>
        <source>All languages</source>
        <translation>全言語共通</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>all languages</source>
        <translation>全言語共通</translation>
    </message>
</context>
<context>
    <name>NameCellDelegate</name>
    <message>
        <source>A name edited in its cell holds at most %L1 characters: no GRF can hold a longer one.</source>
        <translation>セルで編集する名前は最大 %L1 文字です。これより長い名前は GRF に収められません。</translation>
    </message>
</context>
<context>
    <name>TextBinding</name>
    <message>
        <source>NUL (%1) cannot be stored in an NFO file.</source>
        <translation>NUL (%1) は NFO ファイルに保存できません。</translation>
    </message>
    <message>
        <source>%1 is half of a character and cannot be stored in an NFO file.</source>
        <translation>%1 は文字の半分なので、NFO ファイルに保存できません。</translation>
    </message>
    <message>
        <source>“%1” (%2) cannot be part of the file ID; only Latin-1 characters can.</source>
        <translation>「%1」(%2) はファイル ID に使えません。使えるのは Latin-1 の文字だけです。</translation>
    </message>
    <message>
        <source>“%1” (%2) cannot be stored in an NFO file.</source>
        <translation>「%1」(%2) は NFO ファイルに保存できません。</translation>
    </message>
    <message>
        <source>Store as Unicode text</source>
        <translation>Unicode テキストとして保存</translation>
    </message>
    <message>
        <source>Store as 8-bit text</source>
        <translation>8 ビットテキストとして保存</translation>
    </message>
</context>
<context>
    <name>VehicleHints</name>
    <message>
        <source>This text is the Unicode marker (C3 9E) alone: %1.</source>
        <translation>このテキストは Unicode マーカー (C3 9E) だけです: %1。</translation>
    </message>
    <message>
        <source>Its bytes begin with the Unicode marker (C3 9E), but the rest is not valid UTF-8: %1.</source>
        <translation>バイト列は Unicode マーカー (C3 9E) で始まっていますが、残りが正しい UTF-8 ではありません: %1。</translation>
    </message>
    <message>
        <source>“%1” (%2) is %3.</source>
        <translation>「%1」(%2): %3。</translation>
    </message>
    <message>
        <source>Character %1 is %2.</source>
        <translation>%1 文字目: %2。</translation>
    </message>
    <message>
        <source>Byte %1 is %2.</source>
        <translation>%1 バイト目: %2。</translation>
    </message>
    <message>
        <source>Offered in %1.</source>
        <translation>%1に登場する車両です。</translation>
    </message>
    <message>
        <source>Not offered in %1: players in this climate will not see the name.</source>
        <translation>%1には登場しない車両です。この気候のプレイヤーにはこの名前は表示されません。</translation>
    </message>
    <message>
        <source>The game will not print every character here as typed:</source>
        <translation>ここではゲームがすべての文字を入力どおりには表示しません:</translation>
    </message>
    <message>
        <source>The game&apos;s own sprite font has no letters beyond Latin-1: players see &quot;?&quot; for the others here (Cyrillic, for example) unless they set a TrueType font that has them in openttd.cfg (small_font, medium_font and large_font), or play a game version that ships such fonts (OpenTTD 14 and later, for Latin, Greek and Cyrillic).</source>
        <translation>ゲーム本来のスプライトフォントには Latin-1 以外の文字がありません。ここにあるそれ以外の文字 (キリル文字など) は、openttd.cfg でその文字を含む TrueType フォント (small_font、medium_font、large_font) を設定するか、そうしたフォントを同梱したバージョン (ラテン・ギリシャ・キリル文字なら OpenTTD 14 以降) で遊ばない限り、プレイヤーには「?」と表示されます。</translation>
    </message>
    <message>
        <source>Some names have letters beyond Latin-1, which the game&apos;s own sprite font lacks: players see &quot;?&quot; for them unless they set a TrueType font that has them in openttd.cfg (small_font, medium_font and large_font), or play a game version that ships such fonts (OpenTTD 14 and later, for Latin, Greek and Cyrillic).</source>
        <translation>一部の名前に、ゲーム本来のスプライトフォントにない Latin-1 以外の文字が含まれています。openttd.cfg でその文字を含む TrueType フォント (small_font、medium_font、large_font) を設定するか、そうしたフォントを同梱したバージョン (ラテン・ギリシャ・キリル文字なら OpenTTD 14 以降) で遊ばない限り、プレイヤーには「?」と表示されます。</translation>
    </message>
</context>
<context>
    <name>app</name>
    <message>
        <source>The file &quot;%1&quot; is neither an .nfo nor a .grf file.</source>
        <translation>ファイル「%1」は .nfo ファイルでも .grf ファイルでもありません。</translation>
    </message>
    <message>
        <source>Unknown climate &quot;%1&quot;; use temperate, arctic, tropical, toyland or all.</source>
        <translation>不明な気候「%1」です。temperate、arctic、tropical、toyland、all のいずれかを指定してください。</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not an .nfo file.</source>
        <translation>ファイル「%1」は .nfo ファイルではありません。</translation>
    </message>
    <message>
        <source>Unknown climate &quot;%1&quot;; use temperate, arctic, tropical or toyland.</source>
        <translation>不明な気候「%1」です。temperate、arctic、tropical、toyland のいずれかを指定してください。</translation>
    </message>
    <message>
        <source>The game ended as soon as it started.</source>
        <translation>ゲームは起動してすぐに終了しました。</translation>
    </message>
    <message>
        <source>The game ended as soon as it started: %1</source>
        <translation>ゲームは起動してすぐに終了しました: %1</translation>
    </message>
    <message>
        <source>The game runs as process %1.</source>
        <translation>ゲームはプロセス %1 として実行中です。</translation>
    </message>
    <message>
        <source>Its folder &quot;%1&quot; is removed when Quorvane next starts after the game has ended.</source>
        <translation>ゲームの終了後、次に Quorvane を起動したときにフォルダー「%1」は削除されます。</translation>
    </message>
    <message>
        <source>Usage: quorvane --play NAME.nfo [temperate|arctic|tropical|toyland] [--language NAME|all]</source>
        <translation>使い方: quorvane --play NAME.nfo [temperate|arctic|tropical|toyland] [--language NAME|all]</translation>
    </message>
    <message>
        <source>Unknown language &quot;%1&quot;; use the name of one of the game&apos;s language files, such as russian, or all.</source>
        <translation>不明な言語「%1」です。ゲームの言語ファイルの名前 (russian など) か all を指定してください。</translation>
    </message>
    <message>
        <source>Usage: quorvane --check-in-game NAME.nfo|NAME.grf [temperate|arctic|tropical|toyland|all] [--language LANGUAGE|all]</source>
        <translation>使い方: quorvane --check-in-game NAME.nfo|NAME.grf [temperate|arctic|tropical|toyland|all] [--language LANGUAGE|all]</translation>
    </message>
    <message>
        <source>Unknown language &quot;%1&quot;; use the name of one of the game&apos;s language files, such as russian or english_US, or all.</source>
        <translation>不明な言語「%1」です。ゲームの言語ファイルの名前 (russian や english_US など) か all を指定してください。</translation>
    </message>
    <message>
        <source>The names in %1 are not checked: the game has no such language.</source>
        <translation>%1 の名前は確認していません。ゲームにその言語がありません。</translation>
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
        <translation>無題</translation>
    </message>
</context>
<context>
    <name>app::DocumentCommands</name>
    <message>
        <source>Save changes to %1?</source>
        <translation>%1 への変更を保存しますか?</translation>
    </message>
    <message>
        <source>Save changes?</source>
        <translation>変更を保存しますか?</translation>
    </message>
    <message>
        <source>Save changes to %1 first?</source>
        <translation>先に %1 への変更を保存しますか?</translation>
    </message>
    <message>
        <source>Save changes first?</source>
        <translation>先に変更を保存しますか?</translation>
    </message>
    <message>
        <source>Continue without saving</source>
        <translation>保存せずに続行</translation>
    </message>
    <message>
        <source>%1
The folder does not exist.</source>
        <translation>%1
フォルダーが存在しません。</translation>
    </message>
    <message>
        <source>%1
This file does not exist.
Do you want to create it?</source>
        <translation>%1
このファイルは存在しません。
作成しますか?</translation>
    </message>
    <message>
        <source>No recent files</source>
        <translation>最近使ったファイルはありません</translation>
    </message>
    <message>
        <source>%1
This file no longer exists; it has been taken off the recent files.</source>
        <translation>%1
このファイルはもう存在しないため、最近使ったファイルから削除しました。</translation>
    </message>
    <message>
        <source>A save of %1 started %2 did not finish. What the file held before it is kept in &quot;%3&quot;.
Put that back into the file instead of saving?</source>
        <translation>%2 に開始した %1 の保存は完了しませんでした。ファイルの以前の内容は「%3」に残されています。
保存する代わりに、それをファイルに戻しますか?</translation>
    </message>
    <message>
        <source>A save of %1 started %2 did not finish. What the file held before it is kept in &quot;%3&quot;.
Put that back into the file before opening it?</source>
        <translation>%2 に開始した %1 の保存は完了しませんでした。ファイルの以前の内容は「%3」に残されています。
開く前に、それをファイルに戻しますか?</translation>
    </message>
    <message>
        <source>%1 was changed by another program. Reload it, or overwrite it?</source>
        <translation>%1 は別のプログラムによって変更されました。再読み込みしますか、それとも上書きしますか?</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>再読み込み</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>上書き</translation>
    </message>
    <message>
        <source>An NFO without their image files cannot hold the real sprites of %1 (%2 real sprites). Go on without them?</source>
        <translation>画像ファイルのない NFO には %1 のリアルスプライト (%2 個) を収められません。リアルスプライトなしで続けますか?</translation>
    </message>
    <message>
        <source>Go on without them</source>
        <translation>それらなしで続行</translation>
    </message>
    <message>
        <source>%1 was not read completely: saving replaces %2 lines that Quorvane does not keep, the first of them line %3: &quot;%4&quot;. Save anyway?</source>
        <translation>%1 はすべては読み込まれていません。保存すると、Quorvane が保持しない %2 行が置き換えられます (最初は %3 行目:「%4」)。それでも保存しますか?</translation>
    </message>
    <message>
        <source>%1 was not read completely: the NFO saved from it leaves out %2 of its lines that Quorvane does not keep. Save anyway?</source>
        <translation>%1 はすべては読み込まれていません。ここから保存する NFO には、Quorvane が保持しない %2 行が含まれません。それでも保存しますか?</translation>
    </message>
    <message>
        <source>Saving %1:
%2
Save anyway?</source>
        <translation>%1 の保存:
%2
それでも保存しますか?</translation>
    </message>
    <message>
        <source>Line %1 counts the sprites after it, and a sprite is added or taken out among them: Quorvane cannot tell whether that count should change, and leaves it as it is.</source>
        <translation>%1 行目はその後のスプライトを数えていますが、その中でスプライトが追加または削除されています。Quorvane にはこの数を変えるべきか判断できないため、そのままにします。</translation>
    </message>
    <message>
        <source>The file has labels (action 10), so the count of a skip may be a label&apos;s number: Quorvane leaves the counts of its skips as they are.</source>
        <translation>ファイルにラベル (action 10) があるため、スキップの数がラベルの番号である可能性があります。Quorvane はスキップの数をそのままにします。</translation>
    </message>
    <message>
        <source>The skip in line %1 would have to cover %2 sprites, more than the 255 it can count: its count is left as it is.</source>
        <translation>%1 行目のスキップは %2 個のスプライトにまたがる必要があり、数えられる上限の 255 を超えます。その数はそのままにします。</translation>
    </message>
    <message>
        <source>The file&apos;s GRF version holds no names in language 0x%1: they are not saved.</source>
        <translation>このファイルの GRF バージョンでは言語 0x%1 の名前を保持できないため、それらは保存されません。</translation>
    </message>
    <message>
        <source>The climate condition in line %1 is in a form of the file&apos;s own: saving rewrites it as Quorvane writes it.</source>
        <translation>%1 行目の気候の条件はファイル独自の書き方です。保存すると Quorvane の書き方で書き直されます。</translation>
    </message>
    <message>
        <source>Names in a language that only GRF version %1 holds make the file one of version %1: every player sees the same names, but the file&apos;s other sprites may mean something else to the game in that version.</source>
        <translation>一部の名前が GRF バージョン %1 でしか保持できない言語なので、ファイルはバージョン %1 になります。どのプレイヤーにも同じ名前が表示されますが、このバージョンではファイルのほかのスプライトがゲームにとって別の意味になることがあります。</translation>
    </message>
    <message>
        <source>An NFO without its image file cannot hold the real sprite of %1 (1 real sprite). Go on without it?</source>
        <translation>画像ファイルのない NFO には %1 のリアルスプライト (1 個) を収められません。リアルスプライトなしで続けますか?</translation>
    </message>
    <message>
        <source>Go on without it</source>
        <translation>それなしで続行</translation>
    </message>
</context>
<context>
    <name>app::EditHistory</name>
    <message>
        <source>Edit name</source>
        <translation>名前の編集</translation>
    </message>
    <message>
        <source>Typing</source>
        <translation>入力</translation>
    </message>
</context>
<context>
    <name>app::FindBar</name>
    <message>
        <source>Find:</source>
        <translation>検索:</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>前へ</translation>
    </message>
    <message>
        <source>Previous match (Shift+F3)</source>
        <translation>前の一致 (Shift+F3)</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>Next match (F3)</source>
        <translation>次の一致 (F3)</translation>
    </message>
    <message>
        <source>Close (Esc)</source>
        <translation>閉じる (Esc)</translation>
    </message>
    <message>
        <source>Replace with:</source>
        <translation>置換後:</translation>
    </message>
    <message>
        <source>in</source>
        <translation>対象:</translation>
    </message>
    <message>
        <source>All tabs</source>
        <translation>すべてのタブ</translation>
    </message>
    <message>
        <source>Replace all</source>
        <translation>すべて置換</translation>
    </message>
    <message>
        <source>Every language</source>
        <translation>すべての言語</translation>
    </message>
    <message>
        <source>Find and replace in the names of every language, not only in the one shown</source>
        <translation>表示中の言語だけでなく、すべての言語の名前で検索・置換します</translation>
    </message>
</context>
<context>
    <name>app::FindCommands</name>
    <message>
        <source>No matches</source>
        <translation>一致なし</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1/%2</translation>
    </message>
    <message>
        <source>1 match</source>
        <translation>1 件一致</translation>
    </message>
    <message>
        <source>%1 matches</source>
        <translation>%1 件一致</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>置換</translation>
    </message>
    <message>
        <source>No name changed</source>
        <translation>変更した名前はありません</translation>
    </message>
    <message>
        <source>1 name changed</source>
        <translation>1 件の名前を変更しました</translation>
    </message>
    <message>
        <source>%1 names changed</source>
        <translation>%1 件の名前を変更しました</translation>
    </message>
</context>
<context>
    <name>app::GameCheckDialog</name>
    <message>
        <source>Check in game</source>
        <translation>ゲーム内で確認</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Running the game in %1 (%2 of %3)...</source>
        <translation>%1でゲームを実行中 (%2/%3)...</translation>
    </message>
    <message>
        <source>The check was cancelled.</source>
        <translation>確認は取り消されました。</translation>
    </message>
    <message>
        <source>The check could not be finished.</source>
        <translation>確認を完了できませんでした。</translation>
    </message>
    <message>
        <source>The game shows the names as typed.</source>
        <translation>ゲームは名前を入力どおりに表示しています。</translation>
    </message>
    <message>
        <source>The game does not show every name as typed.</source>
        <translation>ゲームは一部の名前を入力どおりに表示していません。</translation>
    </message>
</context>
<context>
    <name>app::GameCheckModel</name>
    <message>
        <source>The game shows something else than was typed</source>
        <translation>ゲームでは入力と異なる表示になります</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>no</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>Climate</source>
        <translation>気候</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Name typed</source>
        <translation>入力した名前</translation>
    </message>
    <message>
        <source>Name in the game</source>
        <translation>ゲームでの名前</translation>
    </message>
    <message>
        <source>Offered</source>
        <translation>登場</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>結果</translation>
    </message>
</context>
<context>
    <name>app::GamePlays</name>
    <message>
        <source>The game ended as soon as it started.</source>
        <translation>ゲームは起動してすぐに終了しました。</translation>
    </message>
    <message>
        <source>The game ended as soon as it started: %1</source>
        <translation>ゲームは起動してすぐに終了しました: %1</translation>
    </message>
</context>
<context>
    <name>app::GrfCommands</name>
    <message>
        <source>There is no NFO file to encode yet: create or select one, then save the names</source>
        <translation>エンコードする NFO ファイルがまだありません。作成または選択してから、名前を保存してください</translation>
    </message>
    <message>
        <source>There is no NFO file to check yet: create or select one, then save the names</source>
        <translation>確認する NFO ファイルがまだありません。作成または選択してから、名前を保存してください</translation>
    </message>
    <message>
        <source>Choose the game&apos;s program file now?</source>
        <translation>ゲームのプログラムファイルを今すぐ選択しますか?</translation>
    </message>
    <message>
        <source>There is no NFO file to try yet: create or select one, then save the names</source>
        <translation>試す NFO ファイルがまだありません。作成または選択してから、名前を保存してください</translation>
    </message>
    <message>
        <source>%1 holds %2 real sprites, which the NFO does not hold: making the GRF replaces it without them. Replace it?</source>
        <translation>%1 には NFO にないリアルスプライトが %2 個あります。GRF を作成すると、それらのないファイルで置き換えられます。置き換えますか?</translation>
    </message>
    <message>
        <source>Replace it</source>
        <translation>置き換える</translation>
    </message>
    <message>
        <source>%1 holds 1 real sprite, which the NFO does not hold: making the GRF replaces it without it. Replace it?</source>
        <translation>%1 には NFO にないリアルスプライトが 1 個あります。GRF を作成すると、それのないファイルで置き換えられます。置き換えますか?</translation>
    </message>
</context>
<context>
    <name>app::GrfReportDialog</name>
    <message>
        <source>Make GRF</source>
        <translation>GRF の作成</translation>
    </message>
    <message>
        <source>GRF file written: %1
%2 sprites, %3 names, %4 bytes.</source>
        <translation>GRF ファイルを書き出しました: %1
スプライト %2 個、名前 %3 件、%4 バイト。</translation>
    </message>
    <message>
        <source>1 warning; the bytes found are encoded:</source>
        <translation>警告 1 件。見つかったバイトのままエンコードしました:</translation>
    </message>
    <message>
        <source>%1 warnings; the bytes found are encoded:</source>
        <translation>警告 %1 件。見つかったバイトのままエンコードしました:</translation>
    </message>
    <message>
        <source>... and %1 more.</source>
        <translation>...ほか %1 件。</translation>
    </message>
    <message>
        <source>Copy to the game&apos;s NewGRF folder</source>
        <translation>ゲームの NewGRF フォルダーにコピー</translation>
    </message>
    <message>
        <source>Change folder...</source>
        <translation>フォルダーを変更...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>The game&apos;s NewGRF folder: %1</source>
        <translation>ゲームの NewGRF フォルダー: %1</translation>
    </message>
    <message>
        <source>The game reads add-ons from %1 folders; the copy asks which one.</source>
        <translation>ゲームは %1 個のフォルダーからアドオンを読み込みます。コピーするときにどれにするか尋ねます。</translation>
    </message>
    <message>
        <source>The game&apos;s NewGRF folder</source>
        <translation>ゲームの NewGRF フォルダー</translation>
    </message>
    <message>
        <source>The game reads add-ons from each of these folders. Copy to:</source>
        <translation>ゲームは次の各フォルダーからアドオンを読み込みます。コピー先:</translation>
    </message>
    <message>
        <source>%1 in %2 is a link to %3. Replace the link with the new GRF?</source>
        <translation>%2 にある %1 は %3 へのリンクです。このリンクを新しい GRF で置き換えますか?</translation>
    </message>
    <message>
        <source>%1 is already in %2. Replace it?</source>
        <translation>%1 は既に %2 にあります。置き換えますか?</translation>
    </message>
    <message>
        <source>Copied to %1.</source>
        <translation>%1 にコピーしました。</translation>
    </message>
</context>
<context>
    <name>app::GridCommands</name>
    <message>
        <source>Cut</source>
        <translation>切り取り</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Clear grids</source>
        <translation>表をクリア</translation>
    </message>
    <message>
        <source>Clear only the names for all languages, or the names in every language?</source>
        <translation>全言語共通の名前だけをクリアしますか、それともすべての言語の名前をクリアしますか?</translation>
    </message>
    <message>
        <source>Clear only the names in %1, or the names in every language?</source>
        <translation>%1 の名前だけをクリアしますか、それともすべての言語の名前をクリアしますか?</translation>
    </message>
    <message>
        <source>Only for all languages</source>
        <translation>全言語共通のみ</translation>
    </message>
    <message>
        <source>Only %1</source>
        <translation>%1 のみ</translation>
    </message>
    <message>
        <source>Every language</source>
        <translation>すべての言語</translation>
    </message>
</context>
<context>
    <name>app::HeaderBinding</name>
    <message>
        <source>The file ID is empty: the file was saved with the GRF ID &quot;0000&quot;, which other add-ons may have too, and two add-ons with the same GRF ID cannot be used together. Type four characters of your own.</source>
        <translation>ファイル ID が空です。ファイルは GRF ID「0000」で保存されましたが、ほかのアドオンも同じ ID を使っているかもしれず、GRF ID が同じアドオンは一緒に使えません。独自の 4 文字を入力してください。</translation>
    </message>
    <message>
        <source>The description is empty: the file was saved without one, so the add-on has no name in the game&apos;s list of NewGRFs.</source>
        <translation>説明が空です。ファイルは説明なしで保存されたため、ゲームの NewGRF 一覧でこのアドオンには名前がありません。</translation>
    </message>
    <message>
        <source>The climate condition in line %1 is in a form of the file&apos;s own, which Quorvane keeps as it is. Choosing a climate rewrites it as Quorvane writes it when the file is saved. Choose &quot;%2&quot;?</source>
        <translation>%1 行目の気候の条件はファイル独自の書き方で、Quorvane はそのまま残します。気候を選ぶと、ファイルの保存時に Quorvane の書き方で書き直されます。「%2」を選びますか?</translation>
    </message>
    <message>
        <source>As in the file</source>
        <translation>ファイルのとおり</translation>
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
        <translation>この名前は %L1 バイトあり、GRF に収められる長さを超えています。セルで編集できるのは GRF に収まる %L2 バイトまでの名前なので、セルでは編集用に開きません。置き換えるには上から入力するか別の名前を貼り付けてください。Delete キーで消去できます。</translation>
    </message>
</context>
<context>
    <name>app::NameTableModel</name>
    <message>
        <source>This name is %L1 bytes long: no GRF can hold a name this long.</source>
        <translation>この名前は %L1 バイトあり、GRF に収められる長さを超えています。</translation>
    </message>
    <message>
        <source>%1 of %2 names entered</source>
        <translation>%2 件中 %1 件の名前を入力済み</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Vehicle Name</source>
        <translation>車両名</translation>
    </message>
    <message>
        <source>Change of text form</source>
        <translation>テキスト形式の変更</translation>
    </message>
    <message>
        <source>No name in %1: its players see the name for all languages.</source>
        <translation>%1 の名前はありません。この言語のプレイヤーには全言語共通の名前が表示されます。</translation>
    </message>
    <message>
        <source>No name in %1: its players see the name in %2.</source>
        <translation>%1 の名前はありません。この言語のプレイヤーには %2 の名前が表示されます。</translation>
    </message>
    <message>
        <source>No name in %1: its players see the game&apos;s own name.</source>
        <translation>%1 の名前はありません。この言語のプレイヤーにはゲーム本来の名前が表示されます。</translation>
    </message>
</context>
<context>
    <name>app::TAboutForm</name>
    <message>
        <source>About this program</source>
        <translation>このプログラムについて</translation>
    </message>
    <message>
        <source>Version %1, released %2</source>
        <translation>バージョン %1 (%2 リリース)</translation>
    </message>
    <message>
        <source>Copyright © %1 the Quorvane developers</source>
        <translation>Copyright © %1 Quorvane の開発者</translation>
    </message>
    <message>
        <source>Made with C++ and Qt %1</source>
        <translation>C++ と Qt %1 で作られています</translation>
    </message>
    <message>
        <source>E-mail:</source>
        <translation>メール:</translation>
    </message>
    <message>
        <source>Website:</source>
        <translation>ウェブサイト:</translation>
    </message>
    <message>
        <source>Quorvane is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License as published by the Free Software Foundation, either version 3 of the License, or (at your option) any later version.

It comes WITHOUT ANY WARRANTY; without even the implied warranty of MERCHANTABILITY or FITNESS FOR A PARTICULAR PURPOSE. The licence&apos;s full text and more: &lt;https://www.gnu.org/licenses/&gt;.</source>
        <translation>Quorvane はフリーソフトウェアです。フリーソフトウェア財団が公表した GNU 一般公衆利用許諾書のバージョン 3 またはそれ以降の任意のバージョンが定める条件の下で、再頒布や改変ができます。

本プログラムは無保証です。商品性や特定目的への適合性の黙示の保証もありません。許諾書の全文など: &lt;https://www.gnu.org/licenses/&gt;</translation>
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
        <translation>NFO の作成/選択...</translation>
    </message>
    <message>
        <source>Create or select the NFO file (Ctrl+O)</source>
        <translation>NFO ファイルを作成または選択します (Ctrl+O)</translation>
    </message>
    <message>
        <source>Save NFO</source>
        <translation>NFO を保存</translation>
    </message>
    <message>
        <source>Save the names to the NFO file (Ctrl+S)</source>
        <translation>名前を NFO ファイルに保存します (Ctrl+S)</translation>
    </message>
    <message>
        <source>Save NFO As...</source>
        <translation>名前を付けて NFO を保存...</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>バージョン情報...</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>やり直し</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>切り取り</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Find...</source>
        <translation>検索...</translation>
    </message>
    <message>
        <source>Replace...</source>
        <translation>置換...</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>次を検索</translation>
    </message>
    <message>
        <source>Find Previous</source>
        <translation>前を検索</translation>
    </message>
    <message>
        <source>NFO file path:</source>
        <translation>NFO ファイル:</translation>
    </message>
    <message>
        <source>Climate:</source>
        <translation>気候:</translation>
    </message>
    <message>
        <source>File ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>説明:</translation>
    </message>
    <message>
        <source>Copyright:</source>
        <translation>著作権:</translation>
    </message>
    <message>
        <source>Clear grids</source>
        <translation>表をクリア</translation>
    </message>
    <message>
        <source>GRF Encoding</source>
        <translation>GRF エンコード</translation>
    </message>
    <message>
        <source>GRFCodec file path:</source>
        <translation>GRFCodec のパス:</translation>
    </message>
    <message>
        <source>Choose the GRFCodec program</source>
        <translation>GRFCodec のプログラムを選択</translation>
    </message>
    <message>
        <source>Make GRF...</source>
        <translation>GRF を作成...</translation>
    </message>
    <message>
        <source>Check in game</source>
        <translation>ゲーム内で確認</translation>
    </message>
    <message>
        <source>Check in game in every climate</source>
        <translation>すべての気候でゲーム内確認</translation>
    </message>
    <message>
        <source>TTD NFO (*.nfo)</source>
        <translation>TTD NFO (*.nfo)</translation>
    </message>
    <message>
        <source>Save NFO As</source>
        <translation>名前を付けて NFO を保存</translation>
    </message>
    <message>
        <source>GRFCodec (%1)</source>
        <translation>GRFCodec (%1)</translation>
    </message>
    <message>
        <source>Choose the game&apos;s program</source>
        <translation>ゲームのプログラムを選択</translation>
    </message>
    <message>
        <source>The language whose names the grids show and edit</source>
        <translation>表で表示・編集する名前の言語</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Create or select an NFO file</source>
        <translation>NFO ファイルを作成または選択</translation>
    </message>
    <message>
        <source>Try in game</source>
        <translation>ゲームで試す</translation>
    </message>
    <message>
        <source>The GRF ID, four characters: the game tells add-ons apart by it, and two add-ons with the same GRF ID cannot be used together.</source>
        <translation>GRF ID (4 文字)。ゲームはこれでアドオンを区別するため、GRF ID が同じアドオンは一緒に使えません。</translation>
    </message>
    <message>
        <source>The add-on&apos;s name in the game&apos;s list of NewGRFs.</source>
        <translation>ゲームの NewGRF 一覧に表示されるアドオンの名前。</translation>
    </message>
    <message>
        <source>Shown as the add-on&apos;s description when it is chosen in the game&apos;s list of NewGRFs.</source>
        <translation>ゲームの NewGRF 一覧でアドオンを選んだときに、その説明として表示されます。</translation>
    </message>
    <message>
        <source>TTD add-on (*.grf)</source>
        <translation>TTD アドオン (*.grf)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>すべてのファイル (*)</translation>
    </message>
</context>
<context>
    <name>game</name>
    <message>
        <source>Unicode text, %1 byte</source>
        <translation>Unicode テキスト、%1 バイト</translation>
    </message>
    <message>
        <source>Unicode text, %1 bytes</source>
        <translation>Unicode テキスト、%1 バイト</translation>
    </message>
    <message>
        <source>8-bit text, %1 byte</source>
        <translation>8 ビットテキスト、%1 バイト</translation>
    </message>
    <message>
        <source>8-bit text, %1 bytes</source>
        <translation>8 ビットテキスト、%1 バイト</translation>
    </message>
    <message>
        <source>the game shows an empty name here</source>
        <translation>ゲームではここが空の名前になります</translation>
    </message>
    <message>
        <source>the game will show a broken text here</source>
        <translation>ゲームではここが壊れたテキストになります</translation>
    </message>
    <message>
        <source>a control character, which the game does not draw</source>
        <translation>ゲームが描画しない制御文字です</translation>
    </message>
    <message>
        <source>in the range where the game keeps its own control codes (colours and text substitutions)</source>
        <translation>ゲームが独自の制御コード (色やテキスト置換) に使う範囲にあります</translation>
    </message>
    <message>
        <source>a control code in the game (colours and text substitutions)</source>
        <translation>ゲームの制御コード (色やテキスト置換) です</translation>
    </message>
    <message>
        <source>shown by the game as the euro sign</source>
        <translation>ゲームではユーロ記号として表示されます</translation>
    </message>
    <message>
        <source>shown by the game as Y with diaeresis</source>
        <translation>ゲームではトレマ付きの Y (Ÿ) として表示されます</translation>
    </message>
    <message>
        <source>drawn by the game as a symbol (an arrow, tick, cross or vehicle sign)</source>
        <translation>ゲームでは記号 (矢印、チェック、バツ、車両マーク) として描画されます</translation>
    </message>
    <message>
        <source>The language file ends in the middle of its strings.</source>
        <translation>この言語ファイルは文字列の途中で終わっています。</translation>
    </message>
    <message>
        <source>It is not one of the game&apos;s language files.</source>
        <translation>ゲームの言語ファイルではありません。</translation>
    </message>
</context>
<context>
    <name>grfbuild</name>
    <message>
        <source>OpenTTD was not found. Install the game and a base graphics set, or choose the game&apos;s program file.</source>
        <translation>OpenTTD が見つかりません。ゲームとベースグラフィックセットをインストールするか、ゲームのプログラムファイルを選択してください。</translation>
    </message>
    <message>
        <source>openttd.exe was looked for in %1, and on PATH.</source>
        <translation>openttd.exe を %1 と PATH から探しました。</translation>
    </message>
    <message>
        <source>OpenTTD was not found. Install the game and a base graphics set, for example with &quot;sudo apt-get install openttd openttd-opengfx&quot;, or choose the game&apos;s program file.</source>
        <translation>OpenTTD が見つかりません。ゲームとベースグラフィックセットをインストールする (例:「sudo apt-get install openttd openttd-opengfx」) か、ゲームのプログラムファイルを選択してください。</translation>
    </message>
    <message>
        <source>The game program &quot;%1&quot; was not found or cannot be run.</source>
        <translation>ゲームのプログラム「%1」が見つからないか、実行できません。</translation>
    </message>
    <message>
        <source>The game &quot;%1&quot; is a %2 package, which runs in a sandbox with folders of its own; it cannot be started without the game&apos;s own settings, saves and add-ons. Install OpenTTD from the system&apos;s packages (openttd) or choose another program file.</source>
        <translation>ゲーム「%1」は %2 パッケージで、専用のフォルダーを持つサンドボックス内で動作するため、ゲーム自身の設定・セーブデータ・アドオンを使わずに起動することはできません。システムのパッケージ (openttd) から OpenTTD をインストールするか、別のプログラムファイルを選択してください。</translation>
    </message>
    <message>
        <source>Cannot create a temporary folder for the game: %1</source>
        <translation>ゲーム用の一時フォルダーを作成できません: %1</translation>
    </message>
    <message>
        <source>Cannot write the game&apos;s files into &quot;%1&quot;.</source>
        <translation>ゲームのファイルを「%1」に書き込めません。</translation>
    </message>
    <message>
        <source>The game &quot;%1&quot; could not be started: %2</source>
        <translation>ゲーム「%1」を起動できませんでした: %2</translation>
    </message>
    <message>
        <source>The game wrote more than %1 MB while checking in %2, far more than a check needs; it was stopped.</source>
        <translation>%2での確認中にゲームが %1 MB を超えるデータを書き出しました。確認に必要な量をはるかに超えるため、停止しました。</translation>
    </message>
    <message>
        <source>The game stopped unexpectedly while checking in %1.</source>
        <translation>%1での確認中にゲームが予期せず停止しました。</translation>
    </message>
    <message>
        <source>The game did not finish within 1 second.</source>
        <translation>ゲームは 1 秒以内に終了しませんでした。</translation>
    </message>
    <message>
        <source>The game did not finish within %1 seconds.</source>
        <translation>ゲームは %1 秒以内に終了しませんでした。</translation>
    </message>
    <message>
        <source>GRFCodec cannot be started on &quot;%1&quot;: the console (cmd.exe) would take the part between two &quot;%&quot; for a variable&apos;s name. Rename the file or folder without &quot;%&quot;, or leave the GRFCodec path empty to use the built-in encoder</source>
        <translation>「%1」に対して GRFCodec を起動できません。コンソール (cmd.exe) が 2 つの「%」に挟まれた部分を変数名と見なしてしまいます。ファイルまたはフォルダーの名前から「%」を除くか、GRFCodec のパスを空にして内蔵エンコーダーを使ってください</translation>
    </message>
    <message>
        <source>&quot;**&quot; includes a binary file, which the built-in encoder cannot encode; set the GRFCodec path to encode this file</source>
        <translation>「**」はバイナリファイルを取り込みますが、内蔵エンコーダーではエンコードできません。このファイルをエンコードするには GRFCodec のパスを設定してください</translation>
    </message>
    <message>
        <source>sprite number %1 where %2 was expected; it is encoded as sprite %2</source>
        <translation>スプライト番号が %2 であるべきところ %1 です。スプライト %2 としてエンコードします</translation>
    </message>
    <message>
        <source>%1 is a real sprite (a picture from a file), which the built-in encoder cannot encode; set the GRFCodec path to encode this file</source>
        <translation>%1 はリアルスプライト (ファイルからの画像) で、内蔵エンコーダーではエンコードできません。このファイルをエンコードするには GRFCodec のパスを設定してください</translation>
    </message>
    <message>
        <source>sprite %1 says %2 bytes but has %3; the %3 bytes are encoded</source>
        <translation>スプライト %1 は %2 バイトと記されていますが、実際は %3 バイトです。この %3 バイトをエンコードします</translation>
    </message>
    <message>
        <source>Line %1: %2.</source>
        <translation>%1 行目: %2。</translation>
    </message>
    <message>
        <source>Cannot encode &quot;%1&quot;. %2</source>
        <translation>「%1」をエンコードできません。%2</translation>
    </message>
    <message>
        <source>It is the NFO file being encoded</source>
        <translation>エンコード中の NFO ファイルです</translation>
    </message>
    <message>
        <source>The console (cmd.exe) could not be started to run GRFCodec in</source>
        <translation>GRFCodec を実行するためのコンソール (cmd.exe) を起動できませんでした</translation>
    </message>
    <message>
        <source>No terminal program found to run GRFCodec in (looked for %1).</source>
        <translation>GRFCodec を実行する端末プログラムが見つかりません (%1 を探しました)。</translation>
    </message>
    <message>
        <source>GRFCodec has finished. Press Enter to close this window.</source>
        <translation>GRFCodec が終了しました。Enter キーを押すとこのウィンドウを閉じます。</translation>
    </message>
    <message>
        <source>No terminal program could be started to run GRFCodec in (tried %1).</source>
        <translation>GRFCodec を実行する端末プログラムを起動できませんでした (%1 を試しました)。</translation>
    </message>
    <message>
        <source>Cannot create folder &quot;%1&quot;. %2</source>
        <translation>フォルダー「%1」を作成できません。%2</translation>
    </message>
    <message>
        <source>Cannot create a folder for the game: %1</source>
        <translation>ゲーム用のフォルダーを作成できません: %1</translation>
    </message>
    <message>
        <source>The game stopped with exit code %1.</source>
        <translation>ゲームは終了コード %1 で停止しました。</translation>
    </message>
    <message>
        <source>The game stopped with exit code %1: %2</source>
        <translation>ゲームは終了コード %1 で停止しました: %2</translation>
    </message>
    <message>
        <source>Install a base graphics set such as openttd-opengfx.</source>
        <translation>openttd-opengfx などのベースグラフィックセットをインストールしてください。</translation>
    </message>
    <message>
        <source>The game did not run the check script; it needs OpenTTD 13 or later.</source>
        <translation>ゲームが確認スクリプトを実行しませんでした。OpenTTD 13 以降が必要です。</translation>
    </message>
    <message>
        <source>The game ended before the check script had listed every vehicle.</source>
        <translation>確認スクリプトがすべての車両を一覧にする前に、ゲームが終了しました。</translation>
    </message>
    <message>
        <source>not offered in %1</source>
        <translation>%1には登場しない</translation>
    </message>
    <message>
        <source>offered</source>
        <translation>登場する</translation>
    </message>
    <message>
        <source>shows something else</source>
        <translation>別の表示になる</translation>
    </message>
    <message>
        <source>shows as typed; needs a font set in the game</source>
        <translation>入力どおりに表示 (ゲームでフォントの設定が必要)</translation>
    </message>
    <message>
        <source>shows as typed</source>
        <translation>入力どおりに表示</translation>
    </message>
    <message>
        <source>Language 0x%1</source>
        <translation>言語 0x%1</translation>
    </message>
    <message>
        <source>%1, in %2</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>the add-on &quot;%1&quot; is active</source>
        <translation>アドオン「%1」は有効です</translation>
    </message>
    <message>
        <source>the add-on &quot;%1&quot; is disabled in this climate</source>
        <translation>アドオン「%1」はこの気候では無効です</translation>
    </message>
    <message>
        <source>the game did not load the add-on</source>
        <translation>ゲームはアドオンを読み込みませんでした</translation>
    </message>
    <message>
        <source>the game offers 1 vehicle</source>
        <translation>ゲームに登場する車両は 1 種類です</translation>
    </message>
    <message>
        <source>the game offers %1 vehicles</source>
        <translation>ゲームに登場する車両は %1 種類です</translation>
    </message>
    <message>
        <source>%1 of %2 typed names show as typed</source>
        <translation>入力した名前 %2 件のうち %1 件が入力どおりに表示されます</translation>
    </message>
    <message>
        <source>1 name is for a vehicle not offered in %1</source>
        <translation>1 件の名前は%1に登場しない車両のものです</translation>
    </message>
    <message>
        <source>%1 names are for vehicles not offered in %2</source>
        <translation>%1 件の名前は%2に登場しない車両のものです</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>Two clauses of the game check&apos;s summary, one after the other.</extracomment>
        <translation>%1。%2</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2。</translation>
    </message>
    <message>
        <source>The game says: %1</source>
        <translation>ゲームのメッセージ: %1</translation>
    </message>
    <message>
        <source>%1: the add-on &quot;%2&quot; is disabled in this climate, as made: it is for %3 only.</source>
        <translation>%1: アドオン「%2」は作りどおりこの気候では無効です。%3専用です。</translation>
    </message>
    <message>
        <source>The GRF file is damaged: at offset %1 expected %2, found %3</source>
        <translation>GRF ファイルが壊れています。オフセット %1 には %2 があるはずですが、%3 でした</translation>
    </message>
    <message>
        <source>The GRF file is cut short: at offset %1 expected %2, but the file ends at offset %3</source>
        <translation>GRF ファイルが途中で切れています。オフセット %1 には %2 があるはずですが、ファイルはオフセット %3 で終わっています</translation>
    </message>
    <message>
        <source>1 byte</source>
        <translation>1 バイト</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 バイト</translation>
    </message>
    <message>
        <source>the real sprite&apos;s %1 of data</source>
        <translation>リアルスプライトの %1 のデータ</translation>
    </message>
    <message>
        <source>the next code of the real sprite at offset %1, which decodes to %2</source>
        <translation>オフセット %1 のリアルスプライト (デコード後 %2) の次のコード</translation>
    </message>
    <message>
        <source>a run of at most %1 in the real sprite at offset %2</source>
        <translation>オフセット %2 のリアルスプライト内の最大 %1 のそのままのデータ列</translation>
    </message>
    <message>
        <source>one of %1</source>
        <translation>%1 のもの</translation>
    </message>
    <message>
        <source>a run of %1 in the real sprite at offset %2</source>
        <translation>オフセット %2 のリアルスプライト内の %1 のそのままのデータ列</translation>
    </message>
    <message>
        <source>the distance of a copy in the real sprite at offset %1</source>
        <translation>オフセット %1 のリアルスプライト内のコピーの距離</translation>
    </message>
    <message>
        <source>a copy of at most %1 from at most %2 back in the real sprite at offset %3</source>
        <translation>オフセット %3 のリアルスプライト内の、最大 %2 前からの最大 %1 のコピー</translation>
    </message>
    <message>
        <source>one of %1 from %2 back</source>
        <translation>%2 前からの %1 のコピー</translation>
    </message>
    <message>
        <source>a sprite&apos;s size (2 bytes), or 00 00 after the last</source>
        <translation>スプライトのサイズ (2 バイト)、または最後のスプライトの後の 00 00</translation>
    </message>
    <message>
        <source>the type of the sprite at offset %1</source>
        <translation>オフセット %1 のスプライトの種類</translation>
    </message>
    <message>
        <source>a pseudo-sprite of %1</source>
        <translation>%1 の疑似スプライト</translation>
    </message>
    <message>
        <source>the rest of a real sprite&apos;s head (7 bytes)</source>
        <translation>リアルスプライトのヘッダーの残り (7 バイト)</translation>
    </message>
    <message>
        <source>a real sprite of at least 8 bytes</source>
        <translation>8 バイト以上のリアルスプライト</translation>
    </message>
    <message>
        <source>a size of %1</source>
        <translation>サイズ %1</translation>
    </message>
    <message>
        <source>the sprite section&apos;s offset (4 bytes)</source>
        <translation>スプライトセクションのオフセット (4 バイト)</translation>
    </message>
    <message>
        <source>the offset of a sprite section within the file, which ends at offset %1</source>
        <translation>ファイル内 (ファイルはオフセット %1 で終わる) のスプライトセクションのオフセット</translation>
    </message>
    <message>
        <source>one that points to offset %1</source>
        <translation>オフセット %1 を指すもの</translation>
    </message>
    <message>
        <source>the compression byte 00</source>
        <translation>圧縮バイト 00</translation>
    </message>
    <message>
        <source>a sprite&apos;s size (4 bytes), or 00 00 00 00 after the last</source>
        <translation>スプライトのサイズ (4 バイト)、または最後のスプライトの後の 00 00 00 00</translation>
    </message>
    <message>
        <source>a sprite reference of 4 bytes</source>
        <translation>4 バイトのスプライト参照</translation>
    </message>
    <message>
        <source>the sprite section ID of a real sprite (4 bytes)</source>
        <translation>リアルスプライトのスプライトセクション ID (4 バイト)</translation>
    </message>
    <message>
        <source>a pseudo-sprite (FF) or a reference to a real sprite (FD)</source>
        <translation>疑似スプライト (FF) またはリアルスプライトへの参照 (FD)</translation>
    </message>
    <message>
        <source>a sprite section ID (4 bytes), or 00 00 00 00 after the last</source>
        <translation>スプライトセクション ID (4 バイト)、または最後のセクションの後の 00 00 00 00</translation>
    </message>
    <message>
        <source>the size of a sprite section entry (4 bytes)</source>
        <translation>スプライトセクションの項目のサイズ (4 バイト)</translation>
    </message>
    <message>
        <source>a sprite section entry of %1</source>
        <translation>%1 のスプライトセクションの項目</translation>
    </message>
    <message>
        <source>sprite 0 (04 00 00 00 FF and the sprite count)</source>
        <translation>スプライト 0 (04 00 00 00 FF とスプライト数)</translation>
    </message>
    <message>
        <source>another sprite</source>
        <translation>別のスプライト</translation>
    </message>
    <message>
        <source>the end of the sprites</source>
        <translation>スプライトの終わり</translation>
    </message>
    <message>
        <source>This is not a GRF file: at offset 0 expected sprite 0 (04 00 FF and the sprite count) or the signature of GRF container version 2 (00 00 47 52 46 82 0D 0A 1A 0A)</source>
        <translation>GRF ファイルではありません。オフセット 0 には、スプライト 0 (04 00 FF とスプライト数) か GRF コンテナーバージョン 2 のシグネチャ (00 00 47 52 46 82 0D 0A 1A 0A) があるはずです</translation>
    </message>
</context>
<context>
    <name>nfo</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>「%1」は有効な整数値ではありません</translation>
    </message>
    <message>
        <source>Version/Copyright line not found</source>
        <translation>バージョン/著作権の行が見つかりません</translation>
    </message>
    <message>
        <source>Line %1: %2.</source>
        <translation>%1 行目: %2。</translation>
    </message>
    <message>
        <source>the line has more than %1 characters, more than any sprite needs: a sprite holds at most %2 bytes</source>
        <translation>この行は %1 文字を超えており、どのスプライトにも必要ない長さです。スプライトは最大 %2 バイトです</translation>
    </message>
    <message>
        <source>the file is empty; GRFCodec needs a first line beginning with &quot;// &quot;</source>
        <translation>ファイルが空です。GRFCodec には「// 」で始まる 1 行目が必要です</translation>
    </message>
    <message>
        <source>GRFCodec needs a first line beginning with &quot;// &quot;; found %1</source>
        <translation>GRFCodec には「// 」で始まる 1 行目が必要ですが、%1 でした</translation>
    </message>
    <message>
        <source>after %1 GRFCodec skips this line as the format line; found %2</source>
        <translation>%1 の後、GRFCodec はこの行を書式行として読み飛ばします。この行は %2 でした</translation>
    </message>
    <message>
        <source>after %1 GRFCodec reads no sprite until a line beginning with &quot;// Format: &quot;, and there is none</source>
        <translation>%1 の後、GRFCodec は「// Format: 」で始まる行までスプライトを読みませんが、その行がありません</translation>
    </message>
    <message>
        <source>after %1 GRFCodec skips every line up to the one beginning with &quot;// Format: &quot;, this one too; found %2</source>
        <translation>%1 の後、GRFCodec は「// Format: 」で始まる行までをすべて読み飛ばし、この行も飛ばします。この行は %2 でした</translation>
    </message>
    <message>
        <source>sprite number %1 is larger than GRFCodec reads</source>
        <translation>スプライト番号 %1 は GRFCodec が読める値より大きいです</translation>
    </message>
    <message>
        <source>%1 adds a form to a real sprite, and no real sprite comes before it</source>
        <translation>%1 はリアルスプライトに形式を追加するものですが、その前にリアルスプライトがありません</translation>
    </message>
    <message>
        <source>a byte count was expected after &quot;*&quot;; found %1</source>
        <translation>「*」の後にはバイト数が必要ですが、%1 でした</translation>
    </message>
    <message>
        <source>byte count %1 is larger than GRFCodec reads</source>
        <translation>バイト数 %1 は GRFCodec が読める値より大きいです</translation>
    </message>
    <message>
        <source>GRFCodec reads quoted text on a line that continues a sprite only in files of Info version 5 or later; found %1</source>
        <translation>スプライトの続きの行にある引用符付きテキストを GRFCodec が読むのは、Info version 5 以降のファイルだけです。この行は %1 でした</translation>
    </message>
    <message>
        <source>found %1 where a sprite line &quot;N * SIZE XX XX ...&quot; or a comment was expected; hex pairs continue a sprite only after its first byte</source>
        <translation>スプライト行「N * SIZE XX XX ...」かコメントがあるべきところに %1 がありました。16 進数のペアがスプライトの続きになるのは、最初のバイトの後だけです</translation>
    </message>
    <message>
        <source>found %1 where a sprite line &quot;N * SIZE XX XX ...&quot; or a comment was expected</source>
        <translation>スプライト行「N * SIZE XX XX ...」かコメントがあるべきところに %1 がありました</translation>
    </message>
    <message>
        <source>%1 is not a hex pair; each byte is two of the digits 0-9 and A-F, with a space or tab between bytes</source>
        <translation>%1 は 16 進数のペアではありません。各バイトは 0-9 と A-F の 2 桁で、バイトの間は空白かタブで区切ります</translation>
    </message>
    <message>
        <source>sprite %1 has more than %2 bytes, the most a sprite holds in a GRF of container version 1</source>
        <translation>スプライト %1 は %2 バイトを超えています。これはコンテナーバージョン 1 の GRF でスプライトに収められる最大値です</translation>
    </message>
    <message>
        <source>the quoted text %1 has no closing quote on its line</source>
        <translation>引用符付きテキスト %1 には、その行に閉じ引用符がありません</translation>
    </message>
    <message>
        <source>the escape %1 in quoted text is not one GRFCodec reads; \U takes up to four hex digits</source>
        <translation>引用符付きテキスト内のエスケープ %1 は GRFCodec が読めるものではありません。\U に続けられる 16 進数は 4 桁までです</translation>
    </message>
    <message>
        <source>the escape %1 in quoted text is not one GRFCodec reads; it reads \n, \&quot;, \\, \XX and \UXXXX</source>
        <translation>引用符付きテキスト内のエスケープ %1 は GRFCodec が読めるものではありません。読めるのは \n、\&quot;、\\、\XX、\UXXXX です</translation>
    </message>
    <message>
        <source>the escape %1 is read by GRFCodec only in files of Info version 7 or later</source>
        <translation>エスケープ %1 を GRFCodec が読むのは、Info version 7 以降のファイルだけです</translation>
    </message>
    <message>
        <source>the escape %1 is not one GRFCodec reads; \b, \w and \d take a decimal number, &quot;x&quot; and a hexadecimal one, or (\w and \d) a date</source>
        <translation>エスケープ %1 は GRFCodec が読めるものではありません。\b、\w、\d に続けられるのは 10 進数、「x」と 16 進数、または (\w と \d では) 日付です</translation>
    </message>
    <message>
        <source>the escape %1 holds a value larger than %2</source>
        <translation>エスケープ %1 の値が %2 より大きいです</translation>
    </message>
    <message>
        <source>the escape %1 is not one GRFCodec knows</source>
        <translation>エスケープ %1 は GRFCodec が知らないものです</translation>
    </message>
    <message>
        <source>sprite %1 has no bytes</source>
        <translation>スプライト %1 にはバイトがありません</translation>
    </message>
</context>
<context>
    <name>settings</name>
    <message>
        <source>Unable to write to %1 (%2).</source>
        <translation>%1 に書き込めません (%2)。</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>%1 に書き込めません</translation>
    </message>
</context>
<context>
    <name>storage</name>
    <message>
        <source>Stream write error (%1).</source>
        <translation>ストリームの書き込みエラー (%1)。</translation>
    </message>
    <message>
        <source>Stream write error (%1). The file could not be put back as it was; its previous content is kept in &quot;%2&quot;.</source>
        <translation>ストリームの書き込みエラー (%1)。ファイルを元に戻せませんでした。以前の内容は「%2」に残されています。</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>ファイル「%1」を作成できません。%2</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>ファイル「%1」を開けません。%2</translation>
    </message>
    <message>
        <source>It is a named pipe, not a regular file</source>
        <translation>通常のファイルではなく名前付きパイプです</translation>
    </message>
    <message>
        <source>It is a character device, not a regular file</source>
        <translation>通常のファイルではなくキャラクターデバイスです</translation>
    </message>
    <message>
        <source>It is a block device, not a regular file</source>
        <translation>通常のファイルではなくブロックデバイスです</translation>
    </message>
    <message>
        <source>It is a socket, not a regular file</source>
        <translation>通常のファイルではなくソケットです</translation>
    </message>
    <message>
        <source>It holds %1 bytes, too many to load into memory</source>
        <translation>%1 バイトあり、メモリに読み込むには大きすぎます</translation>
    </message>
    <message>
        <source>It is a device, not a regular file</source>
        <translation>通常のファイルではなくデバイスです</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; is reserved by Windows for a device</source>
        <translation>名前「%1」は Windows がデバイス用に予約しています</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; ends in a dot, which Windows does not keep in a file name</source>
        <translation>名前「%1」はピリオドで終わっていますが、Windows はファイル名末尾のピリオドを残しません</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; ends in a space, which Windows does not keep in a file name</source>
        <translation>名前「%1」は空白で終わっていますが、Windows はファイル名末尾の空白を残しません</translation>
    </message>
    <message>
        <source>It is a folder, not a regular file</source>
        <translation>通常のファイルではなくフォルダーです</translation>
    </message>
    <message>
        <source>It is not a regular file</source>
        <translation>通常のファイルではありません</translation>
    </message>
</context>
</TS>
