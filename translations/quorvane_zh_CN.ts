<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>cannot start the window program &quot;%1&quot;: %2</source>
        <translation>无法启动窗口程序“%1”：%2</translation>
    </message>
    <message>
        <source>cannot start the program &quot;%1&quot;: %2</source>
        <translation>无法启动程序“%1”：%2</translation>
    </message>
    <message>
        <source>--interface-language needs a language code, such as de or pt_BR</source>
        <translation>--interface-language 需要一个语言代码，例如 de 或 pt_BR</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>未知选项“%1”</translation>
    </message>
    <message>
        <source>--make-grf needs the NFO file to encode</source>
        <translation>--make-grf 需要指定要编码的 NFO 文件</translation>
    </message>
    <message>
        <source>--make-grf takes an NFO file and a GRF file, no more</source>
        <translation>--make-grf 只接受一个 NFO 文件和一个 GRF 文件</translation>
    </message>
    <message>
        <source>only one NFO file can be opened</source>
        <translation>只能打开一个 NFO 文件</translation>
    </message>
    <message>
        <source>%1:%2: warning: %3</source>
        <extracomment>As compilers say it, so that editors find the line: FILE:LINE: warning: TEXT</extracomment>
        <translation>%1:%2: 警告: %3</translation>
    </message>
    <message>
        <source>%1: warning: %2 more warnings not shown</source>
        <translation>%1: 警告: 另有 %2 条警告未显示</translation>
    </message>
    <message>
        <source>%1:%2: error: %3</source>
        <extracomment>As compilers say it, so that editors find the line: FILE:LINE: error: TEXT</extracomment>
        <translation>%1:%2: 错误: %3</translation>
    </message>
    <message>
        <source>Try &apos;quorvane --help&apos; for more information.</source>
        <translation>请使用“quorvane --help”查看更多信息。</translation>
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
        <translation>用法：quorvane [FILE.nfo|FILE.grf]
      quorvane --make-grf NAME.nfo [OUT.grf]
      quorvane --check-in-game NAME.nfo|NAME.grf [CLIMATE] [--language NAME]
      quorvane --play NAME.nfo [CLIMATE] [--language NAME]

编辑 TTD 原版车辆的替换名称，并将其保存为 NFO 文件，即 GRF 扩展包的文本
形式。

  FILE.nfo             在窗口中打开此 NFO 文件
  FILE.grf             在窗口中打开此扩展包的 GRF，以便将其保存为 NFO
  --make-grf NAME.nfo [OUT.grf]
                       不打开窗口，用内置编码器将 NAME.nfo 编码为 OUT.grf
                       （未指定时为其旁边的 NAME.grf）；警告输出到标准错误
  --check-in-game NAME.nfo|NAME.grf [CLIMATE]
                       用此扩展包运行已安装的游戏，并列出游戏为每种车辆
                       显示的内容；CLIMATE 为 temperate、arctic、
                       tropical、toyland 或 all；--language russian 以该
                       语言运行游戏并比较该语言玩家看到的内容，
                       --language all 则对文件中有名称的每种语言都这样做
  --play NAME.nfo [CLIMATE] [--language NAME]
                       在窗口中启动已安装的游戏，在 CLIMATE（未指定时为
                       文件自身的气候）中开始新游戏并启用此扩展包，使用
                       单独的游戏文件夹，语言为 NAME（其语言文件，如
                       russian）；游戏运行后即返回 (0)，无法启动时返回 1
  -h, --help           显示此帮助并退出
  --version            显示版本并退出

--make-grf 的退出状态：已写入 GRF 文件时为 0，未写入时为 1，命令行有误时为 2。
</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Vehicle Name Editor</source>
        <extracomment>The desktop entry&apos;s GenericName: what kind of program Quorvane is, in a few words.</extracomment>
        <translation>车辆名称编辑器</translation>
    </message>
    <message>
        <source>Give TTD&apos;s original vehicles new names and write them as an NFO add-on for GRFCodec</source>
        <extracomment>The desktop entry&apos;s Comment, shown as the program&apos;s tooltip in menus.</extracomment>
        <translation>为 TTD 的原版车辆起新名称，并写成供 GRFCodec 使用的 NFO 扩展包</translation>
    </message>
</context>
<context>
    <name>EditHistory</name>
    <message>
        <source>Change climate</source>
        <translation>更改气候</translation>
    </message>
</context>
<context>
    <name>ErrorBox</name>
    <message>
        <source>An unexpected error occurred</source>
        <translation>发生意外错误</translation>
    </message>
    <message>
        <source>There is not enough memory to complete this operation</source>
        <translation>内存不足，无法完成此操作</translation>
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
        <translation>%1和%2</translation>
    </message>
    <message>
        <source>All climates</source>
        <translation>所有气候</translation>
    </message>
</context>
<context>
    <name>GridClipboard</name>
    <message>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>%1 of %2 lines does not fit</source>
        <translation>%2 行中有 %1 行放不下</translation>
    </message>
    <message>
        <source>%1 of %2 lines do not fit</source>
        <translation>%2 行中有 %1 行放不下</translation>
    </message>
    <message>
        <source>Nothing was pasted: %1 below row %3; the last row is %4.</source>
        <translation>未粘贴任何内容：从第 %3 行往下，%1；最后一行是第 %4 行。</translation>
    </message>
    <message>
        <source>Nothing was pasted: line %1, character %2: %3</source>
        <translation>未粘贴任何内容：第 %1 行第 %2 个字符：%3</translation>
    </message>
    <message>
        <source>The first line, &quot;%1&quot;, was left out: it does not fit the lines below it, as a heading does not. The other lines were pasted.</source>
        <translation>第一行“%1”已略去：它与下面各行不相符，就像标题行那样。其他行已粘贴。</translation>
    </message>
</context>
<context>
    <name>LanguageNames</name>
    <message>
        <source>Language 0x%1</source>
        <translation>语言 0x%1</translation>
    </message>
    <message>
        <source>All languages</source>
        <translation>所有语言通用</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>all languages</source>
        <translation>所有语言通用</translation>
    </message>
</context>
<context>
    <name>NameCellDelegate</name>
    <message>
        <source>A name edited in its cell holds at most %L1 characters: no GRF can hold a longer one.</source>
        <translation>在单元格中编辑的名称最多 %L1 个字符：GRF 无法容纳更长的名称。</translation>
    </message>
</context>
<context>
    <name>TextBinding</name>
    <message>
        <source>NUL (%1) cannot be stored in an NFO file.</source>
        <translation>NUL (%1) 无法存入 NFO 文件。</translation>
    </message>
    <message>
        <source>%1 is half of a character and cannot be stored in an NFO file.</source>
        <translation>%1 只是半个字符，无法存入 NFO 文件。</translation>
    </message>
    <message>
        <source>“%1” (%2) cannot be part of the file ID; only Latin-1 characters can.</source>
        <translation>“%1” (%2) 不能用在文件 ID 中；只能使用 Latin-1 字符。</translation>
    </message>
    <message>
        <source>“%1” (%2) cannot be stored in an NFO file.</source>
        <translation>“%1” (%2) 无法存入 NFO 文件。</translation>
    </message>
    <message>
        <source>Store as Unicode text</source>
        <translation>存储为 Unicode 文本</translation>
    </message>
    <message>
        <source>Store as 8-bit text</source>
        <translation>存储为 8 位文本</translation>
    </message>
</context>
<context>
    <name>VehicleHints</name>
    <message>
        <source>This text is the Unicode marker (C3 9E) alone: %1.</source>
        <translation>此文本只有 Unicode 标记 (C3 9E)：%1。</translation>
    </message>
    <message>
        <source>Its bytes begin with the Unicode marker (C3 9E), but the rest is not valid UTF-8: %1.</source>
        <translation>其字节以 Unicode 标记 (C3 9E) 开头，但其余部分不是有效的 UTF-8：%1。</translation>
    </message>
    <message>
        <source>“%1” (%2) is %3.</source>
        <translation>“%1” (%2)：%3。</translation>
    </message>
    <message>
        <source>Character %1 is %2.</source>
        <translation>第 %1 个字符：%2。</translation>
    </message>
    <message>
        <source>Byte %1 is %2.</source>
        <translation>第 %1 个字节：%2。</translation>
    </message>
    <message>
        <source>Offered in %1.</source>
        <translation>%1中有此车辆。</translation>
    </message>
    <message>
        <source>Not offered in %1: players in this climate will not see the name.</source>
        <translation>%1中没有此车辆：该气候下的玩家看不到这个名称。</translation>
    </message>
    <message>
        <source>The game will not print every character here as typed:</source>
        <translation>游戏不会按输入原样显示这里的每个字符：</translation>
    </message>
    <message>
        <source>The game&apos;s own sprite font has no letters beyond Latin-1: players see &quot;?&quot; for the others here (Cyrillic, for example) unless they set a TrueType font that has them in openttd.cfg (small_font, medium_font and large_font), or play a game version that ships such fonts (OpenTTD 14 and later, for Latin, Greek and Cyrillic).</source>
        <translation>游戏自带的精灵图字体只有 Latin-1 范围内的字母：这里的其他字母（例如西里尔字母）玩家看到的是“?”，除非他们在 openttd.cfg 中设置了包含这些字母的 TrueType 字体（small_font、medium_font 和 large_font），或者所玩的游戏版本自带这类字体（OpenTTD 14 及更高版本，支持拉丁、希腊和西里尔字母）。</translation>
    </message>
    <message>
        <source>Some names have letters beyond Latin-1, which the game&apos;s own sprite font lacks: players see &quot;?&quot; for them unless they set a TrueType font that has them in openttd.cfg (small_font, medium_font and large_font), or play a game version that ships such fonts (OpenTTD 14 and later, for Latin, Greek and Cyrillic).</source>
        <translation>有些名称包含 Latin-1 以外的字母，而游戏自带的精灵图字体没有这些字母：玩家看到的是“?”，除非他们在 openttd.cfg 中设置了包含这些字母的 TrueType 字体（small_font、medium_font 和 large_font），或者所玩的游戏版本自带这类字体（OpenTTD 14 及更高版本，支持拉丁、希腊和西里尔字母）。</translation>
    </message>
</context>
<context>
    <name>app</name>
    <message>
        <source>The file &quot;%1&quot; is neither an .nfo nor a .grf file.</source>
        <translation>文件“%1”既不是 .nfo 文件，也不是 .grf 文件。</translation>
    </message>
    <message>
        <source>Unknown climate &quot;%1&quot;; use temperate, arctic, tropical, toyland or all.</source>
        <translation>未知气候“%1”；请使用 temperate、arctic、tropical、toyland 或 all。</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not an .nfo file.</source>
        <translation>文件“%1”不是 .nfo 文件。</translation>
    </message>
    <message>
        <source>Unknown climate &quot;%1&quot;; use temperate, arctic, tropical or toyland.</source>
        <translation>未知气候“%1”；请使用 temperate、arctic、tropical 或 toyland。</translation>
    </message>
    <message>
        <source>The game ended as soon as it started.</source>
        <translation>游戏一启动就结束了。</translation>
    </message>
    <message>
        <source>The game ended as soon as it started: %1</source>
        <translation>游戏一启动就结束了：%1</translation>
    </message>
    <message>
        <source>The game runs as process %1.</source>
        <translation>游戏正在运行，进程号为 %1。</translation>
    </message>
    <message>
        <source>Its folder &quot;%1&quot; is removed when Quorvane next starts after the game has ended.</source>
        <translation>游戏结束后，Quorvane 下次启动时会删除其文件夹“%1”。</translation>
    </message>
    <message>
        <source>Usage: quorvane --play NAME.nfo [temperate|arctic|tropical|toyland] [--language NAME|all]</source>
        <translation>用法：quorvane --play NAME.nfo [temperate|arctic|tropical|toyland] [--language NAME|all]</translation>
    </message>
    <message>
        <source>Unknown language &quot;%1&quot;; use the name of one of the game&apos;s language files, such as russian, or all.</source>
        <translation>未知语言“%1”；请使用游戏某个语言文件的名称（例如 russian），或者 all。</translation>
    </message>
    <message>
        <source>Usage: quorvane --check-in-game NAME.nfo|NAME.grf [temperate|arctic|tropical|toyland|all] [--language LANGUAGE|all]</source>
        <translation>用法：quorvane --check-in-game NAME.nfo|NAME.grf [temperate|arctic|tropical|toyland|all] [--language LANGUAGE|all]</translation>
    </message>
    <message>
        <source>Unknown language &quot;%1&quot;; use the name of one of the game&apos;s language files, such as russian or english_US, or all.</source>
        <translation>未知语言“%1”；请使用游戏某个语言文件的名称（例如 russian 或 english_US），或者 all。</translation>
    </message>
    <message>
        <source>The names in %1 are not checked: the game has no such language.</source>
        <translation>%1 的名称未检查：游戏中没有这种语言。</translation>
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
        <translation>未命名</translation>
    </message>
</context>
<context>
    <name>app::DocumentCommands</name>
    <message>
        <source>Save changes to %1?</source>
        <translation>是否保存对 %1 的更改？</translation>
    </message>
    <message>
        <source>Save changes?</source>
        <translation>是否保存更改？</translation>
    </message>
    <message>
        <source>Save changes to %1 first?</source>
        <translation>是否先保存对 %1 的更改？</translation>
    </message>
    <message>
        <source>Save changes first?</source>
        <translation>是否先保存更改？</translation>
    </message>
    <message>
        <source>Continue without saving</source>
        <translation>不保存并继续</translation>
    </message>
    <message>
        <source>%1
The folder does not exist.</source>
        <translation>%1
文件夹不存在。</translation>
    </message>
    <message>
        <source>%1
This file does not exist.
Do you want to create it?</source>
        <translation>%1
此文件不存在。
是否创建？</translation>
    </message>
    <message>
        <source>No recent files</source>
        <translation>无最近文件</translation>
    </message>
    <message>
        <source>%1
This file no longer exists; it has been taken off the recent files.</source>
        <translation>%1
此文件已不存在，已将其从最近文件中移除。</translation>
    </message>
    <message>
        <source>A save of %1 started %2 did not finish. What the file held before it is kept in &quot;%3&quot;.
Put that back into the file instead of saving?</source>
        <translation>%2 开始的 %1 保存未完成。文件之前的内容保存在“%3”中。
是否将其放回文件，而不保存？</translation>
    </message>
    <message>
        <source>A save of %1 started %2 did not finish. What the file held before it is kept in &quot;%3&quot;.
Put that back into the file before opening it?</source>
        <translation>%2 开始的 %1 保存未完成。文件之前的内容保存在“%3”中。
是否先将其放回文件再打开？</translation>
    </message>
    <message>
        <source>%1 was changed by another program. Reload it, or overwrite it?</source>
        <translation>%1 已被其他程序修改。要重新加载还是覆盖？</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>重新加载</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>覆盖</translation>
    </message>
    <message>
        <source>An NFO without their image files cannot hold the real sprites of %1 (%2 real sprites). Go on without them?</source>
        <translation>没有图像文件的 NFO 无法容纳 %1 的真实精灵图（%2 个真实精灵图）。是否在不含它们的情况下继续？</translation>
    </message>
    <message>
        <source>Go on without them</source>
        <translation>不含它们继续</translation>
    </message>
    <message>
        <source>%1 was not read completely: saving replaces %2 lines that Quorvane does not keep, the first of them line %3: &quot;%4&quot;. Save anyway?</source>
        <translation>%1 未被完整读取：保存将替换掉 Quorvane 不保留的 %2 行，其中第一行是第 %3 行：“%4”。仍要保存吗？</translation>
    </message>
    <message>
        <source>%1 was not read completely: the NFO saved from it leaves out %2 of its lines that Quorvane does not keep. Save anyway?</source>
        <translation>%1 未被完整读取：由它保存的 NFO 会略去其中 Quorvane 不保留的 %2 行。仍要保存吗？</translation>
    </message>
    <message>
        <source>Saving %1:
%2
Save anyway?</source>
        <translation>保存 %1 时：
%2
仍要保存吗？</translation>
    </message>
    <message>
        <source>Line %1 counts the sprites after it, and a sprite is added or taken out among them: Quorvane cannot tell whether that count should change, and leaves it as it is.</source>
        <translation>第 %1 行计数其后的精灵图，而其中有精灵图被添加或移除：Quorvane 无法判断该计数是否应当改变，因此保持原样。</translation>
    </message>
    <message>
        <source>The file has labels (action 10), so the count of a skip may be a label&apos;s number: Quorvane leaves the counts of its skips as they are.</source>
        <translation>文件中有标签 (action 10)，因此跳过的计数可能是某个标签的编号：Quorvane 会保持其中各跳过计数不变。</translation>
    </message>
    <message>
        <source>The skip in line %1 would have to cover %2 sprites, more than the 255 it can count: its count is left as it is.</source>
        <translation>第 %1 行的跳过需要覆盖 %2 个精灵图，超过了它最多能计数的 255 个：其计数保持不变。</translation>
    </message>
    <message>
        <source>The file&apos;s GRF version holds no names in language 0x%1: they are not saved.</source>
        <translation>该文件的 GRF 版本不能容纳语言 0x%1 的名称：这些名称不会被保存。</translation>
    </message>
    <message>
        <source>The climate condition in line %1 is in a form of the file&apos;s own: saving rewrites it as Quorvane writes it.</source>
        <translation>第 %1 行的气候条件采用文件自己的写法：保存时会按 Quorvane 的写法重写。</translation>
    </message>
    <message>
        <source>Names in a language that only GRF version %1 holds make the file one of version %1: every player sees the same names, but the file&apos;s other sprites may mean something else to the game in that version.</source>
        <translation>有些名称所用的语言只有 GRF 版本 %1 才能容纳，因此文件会成为版本 %1：每位玩家看到的名称不变，但在该版本下，游戏对文件中其他精灵图的理解可能不同。</translation>
    </message>
    <message>
        <source>An NFO without its image file cannot hold the real sprite of %1 (1 real sprite). Go on without it?</source>
        <translation>没有图像文件的 NFO 无法容纳 %1 的真实精灵图（1 个真实精灵图）。是否在不含它的情况下继续？</translation>
    </message>
    <message>
        <source>Go on without it</source>
        <translation>不含它继续</translation>
    </message>
</context>
<context>
    <name>app::EditHistory</name>
    <message>
        <source>Edit name</source>
        <translation>编辑名称</translation>
    </message>
    <message>
        <source>Typing</source>
        <translation>输入</translation>
    </message>
</context>
<context>
    <name>app::FindBar</name>
    <message>
        <source>Find:</source>
        <translation>查找:</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>上一个</translation>
    </message>
    <message>
        <source>Previous match (Shift+F3)</source>
        <translation>上一个匹配项 (Shift+F3)</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一个</translation>
    </message>
    <message>
        <source>Next match (F3)</source>
        <translation>下一个匹配项 (F3)</translation>
    </message>
    <message>
        <source>Close (Esc)</source>
        <translation>关闭 (Esc)</translation>
    </message>
    <message>
        <source>Replace with:</source>
        <translation>替换为:</translation>
    </message>
    <message>
        <source>in</source>
        <translation>范围:</translation>
    </message>
    <message>
        <source>All tabs</source>
        <translation>所有标签页</translation>
    </message>
    <message>
        <source>Replace all</source>
        <translation>全部替换</translation>
    </message>
    <message>
        <source>Every language</source>
        <translation>所有语言</translation>
    </message>
    <message>
        <source>Find and replace in the names of every language, not only in the one shown</source>
        <translation>在所有语言的名称中查找和替换，而不仅限于当前显示的语言</translation>
    </message>
</context>
<context>
    <name>app::FindCommands</name>
    <message>
        <source>No matches</source>
        <translation>无匹配项</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1/%2</translation>
    </message>
    <message>
        <source>1 match</source>
        <translation>1 个匹配项</translation>
    </message>
    <message>
        <source>%1 matches</source>
        <translation>%1 个匹配项</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>替换</translation>
    </message>
    <message>
        <source>No name changed</source>
        <translation>未更改任何名称</translation>
    </message>
    <message>
        <source>1 name changed</source>
        <translation>已更改 1 个名称</translation>
    </message>
    <message>
        <source>%1 names changed</source>
        <translation>已更改 %1 个名称</translation>
    </message>
</context>
<context>
    <name>app::GameCheckDialog</name>
    <message>
        <source>Check in game</source>
        <translation>在游戏中检查</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Running the game in %1 (%2 of %3)...</source>
        <translation>正在%1中运行游戏（第 %2 个，共 %3 个）...</translation>
    </message>
    <message>
        <source>The check was cancelled.</source>
        <translation>检查已取消。</translation>
    </message>
    <message>
        <source>The check could not be finished.</source>
        <translation>检查未能完成。</translation>
    </message>
    <message>
        <source>The game shows the names as typed.</source>
        <translation>游戏按输入原样显示了名称。</translation>
    </message>
    <message>
        <source>The game does not show every name as typed.</source>
        <translation>游戏没有按输入原样显示所有名称。</translation>
    </message>
</context>
<context>
    <name>app::GameCheckModel</name>
    <message>
        <source>The game shows something else than was typed</source>
        <translation>游戏显示的内容与输入的不同</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>no</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Climate</source>
        <translation>气候</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>类别</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Name typed</source>
        <translation>输入的名称</translation>
    </message>
    <message>
        <source>Name in the game</source>
        <translation>游戏中的名称</translation>
    </message>
    <message>
        <source>Offered</source>
        <translation>有此车辆</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>结果</translation>
    </message>
</context>
<context>
    <name>app::GamePlays</name>
    <message>
        <source>The game ended as soon as it started.</source>
        <translation>游戏一启动就结束了。</translation>
    </message>
    <message>
        <source>The game ended as soon as it started: %1</source>
        <translation>游戏一启动就结束了：%1</translation>
    </message>
</context>
<context>
    <name>app::GrfCommands</name>
    <message>
        <source>There is no NFO file to encode yet: create or select one, then save the names</source>
        <translation>还没有可编码的 NFO 文件：请新建或选择一个，然后保存名称</translation>
    </message>
    <message>
        <source>There is no NFO file to check yet: create or select one, then save the names</source>
        <translation>还没有可检查的 NFO 文件：请新建或选择一个，然后保存名称</translation>
    </message>
    <message>
        <source>Choose the game&apos;s program file now?</source>
        <translation>现在选择游戏的程序文件吗？</translation>
    </message>
    <message>
        <source>There is no NFO file to try yet: create or select one, then save the names</source>
        <translation>还没有可试玩的 NFO 文件：请新建或选择一个，然后保存名称</translation>
    </message>
    <message>
        <source>%1 holds %2 real sprites, which the NFO does not hold: making the GRF replaces it without them. Replace it?</source>
        <translation>%1 含有 %2 个真实精灵图，而 NFO 中没有它们：生成 GRF 会用不含它们的文件替换它。是否替换？</translation>
    </message>
    <message>
        <source>Replace it</source>
        <translation>替换</translation>
    </message>
    <message>
        <source>%1 holds 1 real sprite, which the NFO does not hold: making the GRF replaces it without it. Replace it?</source>
        <translation>%1 含有 1 个真实精灵图，而 NFO 中没有它：生成 GRF 会用不含它的文件替换该文件。是否替换？</translation>
    </message>
</context>
<context>
    <name>app::GrfReportDialog</name>
    <message>
        <source>Make GRF</source>
        <translation>生成 GRF</translation>
    </message>
    <message>
        <source>GRF file written: %1
%2 sprites, %3 names, %4 bytes.</source>
        <translation>已写入 GRF 文件：%1
%2 个精灵图，%3 个名称，%4 字节。</translation>
    </message>
    <message>
        <source>1 warning; the bytes found are encoded:</source>
        <translation>1 条警告；已按找到的字节编码：</translation>
    </message>
    <message>
        <source>%1 warnings; the bytes found are encoded:</source>
        <translation>%1 条警告；已按找到的字节编码：</translation>
    </message>
    <message>
        <source>... and %1 more.</source>
        <translation>……另有 %1 条。</translation>
    </message>
    <message>
        <source>Copy to the game&apos;s NewGRF folder</source>
        <translation>复制到游戏的 NewGRF 文件夹</translation>
    </message>
    <message>
        <source>Change folder...</source>
        <translation>更改文件夹...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>The game&apos;s NewGRF folder: %1</source>
        <translation>游戏的 NewGRF 文件夹：%1</translation>
    </message>
    <message>
        <source>The game reads add-ons from %1 folders; the copy asks which one.</source>
        <translation>游戏会从 %1 个文件夹读取扩展包；复制时会询问复制到哪一个。</translation>
    </message>
    <message>
        <source>The game&apos;s NewGRF folder</source>
        <translation>游戏的 NewGRF 文件夹</translation>
    </message>
    <message>
        <source>The game reads add-ons from each of these folders. Copy to:</source>
        <translation>游戏会从以下每个文件夹读取扩展包。复制到：</translation>
    </message>
    <message>
        <source>%1 in %2 is a link to %3. Replace the link with the new GRF?</source>
        <translation>%2 中的 %1 是指向 %3 的链接。是否用新的 GRF 替换该链接？</translation>
    </message>
    <message>
        <source>%1 is already in %2. Replace it?</source>
        <translation>%2 中已有 %1。是否替换？</translation>
    </message>
    <message>
        <source>Copied to %1.</source>
        <translation>已复制到 %1。</translation>
    </message>
</context>
<context>
    <name>app::GridCommands</name>
    <message>
        <source>Cut</source>
        <translation>剪切</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Clear grids</source>
        <translation>清空表格</translation>
    </message>
    <message>
        <source>Clear only the names for all languages, or the names in every language?</source>
        <translation>只清空适用于所有语言的名称，还是清空每种语言中的名称？</translation>
    </message>
    <message>
        <source>Clear only the names in %1, or the names in every language?</source>
        <translation>只清空 %1 中的名称，还是清空每种语言中的名称？</translation>
    </message>
    <message>
        <source>Only for all languages</source>
        <translation>仅所有语言通用的</translation>
    </message>
    <message>
        <source>Only %1</source>
        <translation>仅 %1</translation>
    </message>
    <message>
        <source>Every language</source>
        <translation>所有语言</translation>
    </message>
</context>
<context>
    <name>app::HeaderBinding</name>
    <message>
        <source>The file ID is empty: the file was saved with the GRF ID &quot;0000&quot;, which other add-ons may have too, and two add-ons with the same GRF ID cannot be used together. Type four characters of your own.</source>
        <translation>文件 ID 为空：文件已以 GRF ID“0000”保存，其他扩展包也可能使用这个 ID，而 GRF ID 相同的两个扩展包无法同时使用。请自行输入四个字符。</translation>
    </message>
    <message>
        <source>The description is empty: the file was saved without one, so the add-on has no name in the game&apos;s list of NewGRFs.</source>
        <translation>描述为空：文件保存时没有描述，因此该扩展包在游戏的 NewGRF 列表中没有名称。</translation>
    </message>
    <message>
        <source>The climate condition in line %1 is in a form of the file&apos;s own, which Quorvane keeps as it is. Choosing a climate rewrites it as Quorvane writes it when the file is saved. Choose &quot;%2&quot;?</source>
        <translation>第 %1 行的气候条件采用文件自己的写法，Quorvane 会保持原样。选择气候后，保存文件时会按 Quorvane 的写法重写它。是否选择“%2”？</translation>
    </message>
    <message>
        <source>As in the file</source>
        <translation>与文件相同</translation>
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
        <translation>此名称长 %L1 字节：GRF 无法容纳这么长的名称。它不会在单元格中打开编辑，单元格只接受不超过 GRF 上限 %L2 字节的名称。要替换它，请直接输入覆盖或粘贴其他名称；按 Delete 可将其清除。</translation>
    </message>
</context>
<context>
    <name>app::NameTableModel</name>
    <message>
        <source>This name is %L1 bytes long: no GRF can hold a name this long.</source>
        <translation>此名称长 %L1 字节：GRF 无法容纳这么长的名称。</translation>
    </message>
    <message>
        <source>%1 of %2 names entered</source>
        <translation>已输入 %1/%2 个名称</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Vehicle Name</source>
        <translation>车辆名称</translation>
    </message>
    <message>
        <source>Change of text form</source>
        <translation>更改文本形式</translation>
    </message>
    <message>
        <source>No name in %1: its players see the name for all languages.</source>
        <translation>%1 中没有名称：该语言的玩家看到的是所有语言通用的名称。</translation>
    </message>
    <message>
        <source>No name in %1: its players see the name in %2.</source>
        <translation>%1 中没有名称：该语言的玩家看到的是 %2 中的名称。</translation>
    </message>
    <message>
        <source>No name in %1: its players see the game&apos;s own name.</source>
        <translation>%1 中没有名称：该语言的玩家看到的是游戏自带的名称。</translation>
    </message>
</context>
<context>
    <name>app::TAboutForm</name>
    <message>
        <source>About this program</source>
        <translation>关于本程序</translation>
    </message>
    <message>
        <source>Version %1, released %2</source>
        <translation>版本 %1，发布于 %2</translation>
    </message>
    <message>
        <source>Copyright © %1 the Quorvane developers</source>
        <translation>版权所有 © %1 Quorvane 开发者</translation>
    </message>
    <message>
        <source>Made with C++ and Qt %1</source>
        <translation>使用 C++ 和 Qt %1 制作</translation>
    </message>
    <message>
        <source>E-mail:</source>
        <translation>电子邮件:</translation>
    </message>
    <message>
        <source>Website:</source>
        <translation>网站:</translation>
    </message>
    <message>
        <source>Quorvane is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License as published by the Free Software Foundation, either version 3 of the License, or (at your option) any later version.

It comes WITHOUT ANY WARRANTY; without even the implied warranty of MERCHANTABILITY or FITNESS FOR A PARTICULAR PURPOSE. The licence&apos;s full text and more: &lt;https://www.gnu.org/licenses/&gt;.</source>
        <translation>Quorvane 是自由软件：您可以依据自由软件基金会发布的 GNU 通用公共许可证（许可证第 3 版，或您选择的任何更高版本）的条款，重新发布和/或修改它。

它不附带任何担保，甚至不包含对适销性或特定用途适用性的默示担保。许可证全文及更多信息：&lt;https://www.gnu.org/licenses/&gt;。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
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
        <translation>新建/选择 NFO...</translation>
    </message>
    <message>
        <source>Create or select the NFO file (Ctrl+O)</source>
        <translation>新建或选择 NFO 文件 (Ctrl+O)</translation>
    </message>
    <message>
        <source>Save NFO</source>
        <translation>保存 NFO</translation>
    </message>
    <message>
        <source>Save the names to the NFO file (Ctrl+S)</source>
        <translation>将名称保存到 NFO 文件 (Ctrl+S)</translation>
    </message>
    <message>
        <source>Save NFO As...</source>
        <translation>NFO 另存为...</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>关于...</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>剪切</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Find...</source>
        <translation>查找...</translation>
    </message>
    <message>
        <source>Replace...</source>
        <translation>替换...</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>查找下一个</translation>
    </message>
    <message>
        <source>Find Previous</source>
        <translation>查找上一个</translation>
    </message>
    <message>
        <source>NFO file path:</source>
        <translation>NFO 文件:</translation>
    </message>
    <message>
        <source>Climate:</source>
        <translation>气候:</translation>
    </message>
    <message>
        <source>File ID:</source>
        <translation>文件ID:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>描述:</translation>
    </message>
    <message>
        <source>Copyright:</source>
        <translation>版权:</translation>
    </message>
    <message>
        <source>Clear grids</source>
        <translation>清空表格</translation>
    </message>
    <message>
        <source>GRF Encoding</source>
        <translation>GRF 编码</translation>
    </message>
    <message>
        <source>GRFCodec file path:</source>
        <translation>GRFCodec 路径:</translation>
    </message>
    <message>
        <source>Choose the GRFCodec program</source>
        <translation>选择 GRFCodec 程序</translation>
    </message>
    <message>
        <source>Make GRF...</source>
        <translation>生成 GRF...</translation>
    </message>
    <message>
        <source>Check in game</source>
        <translation>在游戏中检查</translation>
    </message>
    <message>
        <source>Check in game in every climate</source>
        <translation>在游戏中检查所有气候</translation>
    </message>
    <message>
        <source>TTD NFO (*.nfo)</source>
        <translation>TTD NFO (*.nfo)</translation>
    </message>
    <message>
        <source>Save NFO As</source>
        <translation>NFO 另存为</translation>
    </message>
    <message>
        <source>GRFCodec (%1)</source>
        <translation>GRFCodec (%1)</translation>
    </message>
    <message>
        <source>Choose the game&apos;s program</source>
        <translation>选择游戏程序</translation>
    </message>
    <message>
        <source>The language whose names the grids show and edit</source>
        <translation>表格中显示和编辑的名称所属的语言</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Create or select an NFO file</source>
        <translation>新建或选择 NFO 文件</translation>
    </message>
    <message>
        <source>Try in game</source>
        <translation>在游戏中试玩</translation>
    </message>
    <message>
        <source>The GRF ID, four characters: the game tells add-ons apart by it, and two add-ons with the same GRF ID cannot be used together.</source>
        <translation>GRF ID，四个字符：游戏据此区分扩展包，GRF ID 相同的两个扩展包无法同时使用。</translation>
    </message>
    <message>
        <source>The add-on&apos;s name in the game&apos;s list of NewGRFs.</source>
        <translation>扩展包在游戏 NewGRF 列表中的名称。</translation>
    </message>
    <message>
        <source>Shown as the add-on&apos;s description when it is chosen in the game&apos;s list of NewGRFs.</source>
        <translation>在游戏的 NewGRF 列表中选中扩展包时，显示为其说明。</translation>
    </message>
    <message>
        <source>TTD add-on (*.grf)</source>
        <translation>TTD 扩展包 (*.grf)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>所有文件 (*)</translation>
    </message>
</context>
<context>
    <name>game</name>
    <message>
        <source>Unicode text, %1 byte</source>
        <translation>Unicode 文本，%1 字节</translation>
    </message>
    <message>
        <source>Unicode text, %1 bytes</source>
        <translation>Unicode 文本，%1 字节</translation>
    </message>
    <message>
        <source>8-bit text, %1 byte</source>
        <translation>8 位文本，%1 字节</translation>
    </message>
    <message>
        <source>8-bit text, %1 bytes</source>
        <translation>8 位文本，%1 字节</translation>
    </message>
    <message>
        <source>the game shows an empty name here</source>
        <translation>游戏在这里会显示空名称</translation>
    </message>
    <message>
        <source>the game will show a broken text here</source>
        <translation>游戏在这里会显示损坏的文本</translation>
    </message>
    <message>
        <source>a control character, which the game does not draw</source>
        <translation>控制字符，游戏不会绘制它</translation>
    </message>
    <message>
        <source>in the range where the game keeps its own control codes (colours and text substitutions)</source>
        <translation>位于游戏保留给自身控制码（颜色和文本替换）的范围内</translation>
    </message>
    <message>
        <source>a control code in the game (colours and text substitutions)</source>
        <translation>游戏中的控制码（颜色和文本替换）</translation>
    </message>
    <message>
        <source>shown by the game as the euro sign</source>
        <translation>游戏会将其显示为欧元符号</translation>
    </message>
    <message>
        <source>shown by the game as Y with diaeresis</source>
        <translation>游戏会将其显示为带分音符的 Y (Ÿ)</translation>
    </message>
    <message>
        <source>drawn by the game as a symbol (an arrow, tick, cross or vehicle sign)</source>
        <translation>游戏会将其绘制为符号（箭头、对勾、叉号或车辆标志）</translation>
    </message>
    <message>
        <source>The language file ends in the middle of its strings.</source>
        <translation>该语言文件在字符串中途就结束了。</translation>
    </message>
    <message>
        <source>It is not one of the game&apos;s language files.</source>
        <translation>它不是游戏的语言文件。</translation>
    </message>
</context>
<context>
    <name>grfbuild</name>
    <message>
        <source>OpenTTD was not found. Install the game and a base graphics set, or choose the game&apos;s program file.</source>
        <translation>未找到 OpenTTD。请安装游戏和一套基础图形包，或者选择游戏的程序文件。</translation>
    </message>
    <message>
        <source>openttd.exe was looked for in %1, and on PATH.</source>
        <translation>已在 %1 和 PATH 中查找 openttd.exe。</translation>
    </message>
    <message>
        <source>OpenTTD was not found. Install the game and a base graphics set, for example with &quot;sudo apt-get install openttd openttd-opengfx&quot;, or choose the game&apos;s program file.</source>
        <translation>未找到 OpenTTD。请安装游戏和一套基础图形包（例如使用“sudo apt-get install openttd openttd-opengfx”），或者选择游戏的程序文件。</translation>
    </message>
    <message>
        <source>The game program &quot;%1&quot; was not found or cannot be run.</source>
        <translation>未找到游戏程序“%1”，或无法运行。</translation>
    </message>
    <message>
        <source>The game &quot;%1&quot; is a %2 package, which runs in a sandbox with folders of its own; it cannot be started without the game&apos;s own settings, saves and add-ons. Install OpenTTD from the system&apos;s packages (openttd) or choose another program file.</source>
        <translation>游戏“%1”是 %2 软件包，运行在拥有独立文件夹的沙盒中；无法在不使用游戏自身设置、存档和扩展包的情况下启动它。请从系统软件包 (openttd) 安装 OpenTTD，或者选择其他程序文件。</translation>
    </message>
    <message>
        <source>Cannot create a temporary folder for the game: %1</source>
        <translation>无法为游戏创建临时文件夹：%1</translation>
    </message>
    <message>
        <source>Cannot write the game&apos;s files into &quot;%1&quot;.</source>
        <translation>无法将游戏文件写入“%1”。</translation>
    </message>
    <message>
        <source>The game &quot;%1&quot; could not be started: %2</source>
        <translation>无法启动游戏“%1”：%2</translation>
    </message>
    <message>
        <source>The game wrote more than %1 MB while checking in %2, far more than a check needs; it was stopped.</source>
        <translation>在%2中检查时，游戏写出了超过 %1 MB 的数据，远超检查所需，已将其停止。</translation>
    </message>
    <message>
        <source>The game stopped unexpectedly while checking in %1.</source>
        <translation>在%1中检查时，游戏意外停止。</translation>
    </message>
    <message>
        <source>The game did not finish within 1 second.</source>
        <translation>游戏未在 1 秒内结束。</translation>
    </message>
    <message>
        <source>The game did not finish within %1 seconds.</source>
        <translation>游戏未在 %1 秒内结束。</translation>
    </message>
    <message>
        <source>GRFCodec cannot be started on &quot;%1&quot;: the console (cmd.exe) would take the part between two &quot;%&quot; for a variable&apos;s name. Rename the file or folder without &quot;%&quot;, or leave the GRFCodec path empty to use the built-in encoder</source>
        <translation>无法对“%1”启动 GRFCodec：控制台 (cmd.exe) 会把两个“%”之间的部分当作变量名。请将文件或文件夹重命名，去掉“%”，或者将 GRFCodec 路径留空以使用内置编码器</translation>
    </message>
    <message>
        <source>&quot;**&quot; includes a binary file, which the built-in encoder cannot encode; set the GRFCodec path to encode this file</source>
        <translation>“**”包含一个二进制文件，内置编码器无法对其编码；请设置 GRFCodec 路径来编码此文件</translation>
    </message>
    <message>
        <source>sprite number %1 where %2 was expected; it is encoded as sprite %2</source>
        <translation>应为精灵图编号 %2，却是 %1；将其编码为精灵图 %2</translation>
    </message>
    <message>
        <source>%1 is a real sprite (a picture from a file), which the built-in encoder cannot encode; set the GRFCodec path to encode this file</source>
        <translation>%1 是真实精灵图（来自文件的图片），内置编码器无法对其编码；请设置 GRFCodec 路径来编码此文件</translation>
    </message>
    <message>
        <source>sprite %1 says %2 bytes but has %3; the %3 bytes are encoded</source>
        <translation>精灵图 %1 声明有 %2 字节，实际有 %3 字节；按这 %3 字节编码</translation>
    </message>
    <message>
        <source>Line %1: %2.</source>
        <translation>第 %1 行：%2。</translation>
    </message>
    <message>
        <source>Cannot encode &quot;%1&quot;. %2</source>
        <translation>无法编码“%1”。%2</translation>
    </message>
    <message>
        <source>It is the NFO file being encoded</source>
        <translation>它是正在编码的 NFO 文件</translation>
    </message>
    <message>
        <source>The console (cmd.exe) could not be started to run GRFCodec in</source>
        <translation>无法启动用于运行 GRFCodec 的控制台 (cmd.exe)</translation>
    </message>
    <message>
        <source>No terminal program found to run GRFCodec in (looked for %1).</source>
        <translation>未找到用于运行 GRFCodec 的终端程序（已查找 %1）。</translation>
    </message>
    <message>
        <source>GRFCodec has finished. Press Enter to close this window.</source>
        <translation>GRFCodec 已完成。按 Enter 键关闭此窗口。</translation>
    </message>
    <message>
        <source>No terminal program could be started to run GRFCodec in (tried %1).</source>
        <translation>无法启动用于运行 GRFCodec 的终端程序（已尝试 %1）。</translation>
    </message>
    <message>
        <source>Cannot create folder &quot;%1&quot;. %2</source>
        <translation>无法创建文件夹“%1”。%2</translation>
    </message>
    <message>
        <source>Cannot create a folder for the game: %1</source>
        <translation>无法为游戏创建文件夹：%1</translation>
    </message>
    <message>
        <source>The game stopped with exit code %1.</source>
        <translation>游戏已停止，退出代码为 %1。</translation>
    </message>
    <message>
        <source>The game stopped with exit code %1: %2</source>
        <translation>游戏已停止，退出代码为 %1：%2</translation>
    </message>
    <message>
        <source>Install a base graphics set such as openttd-opengfx.</source>
        <translation>请安装一套基础图形包，例如 openttd-opengfx。</translation>
    </message>
    <message>
        <source>The game did not run the check script; it needs OpenTTD 13 or later.</source>
        <translation>游戏没有运行检查脚本；需要 OpenTTD 13 或更高版本。</translation>
    </message>
    <message>
        <source>The game ended before the check script had listed every vehicle.</source>
        <translation>检查脚本列出所有车辆之前，游戏就结束了。</translation>
    </message>
    <message>
        <source>not offered in %1</source>
        <translation>%1中没有此车辆</translation>
    </message>
    <message>
        <source>offered</source>
        <translation>有此车辆</translation>
    </message>
    <message>
        <source>shows something else</source>
        <translation>显示的内容不同</translation>
    </message>
    <message>
        <source>shows as typed; needs a font set in the game</source>
        <translation>按输入原样显示；需要在游戏中设置字体</translation>
    </message>
    <message>
        <source>shows as typed</source>
        <translation>按输入原样显示</translation>
    </message>
    <message>
        <source>Language 0x%1</source>
        <translation>语言 0x%1</translation>
    </message>
    <message>
        <source>%1, in %2</source>
        <translation>%1（%2）</translation>
    </message>
    <message>
        <source>the add-on &quot;%1&quot; is active</source>
        <translation>扩展包“%1”已启用</translation>
    </message>
    <message>
        <source>the add-on &quot;%1&quot; is disabled in this climate</source>
        <translation>扩展包“%1”在此气候中被禁用</translation>
    </message>
    <message>
        <source>the game did not load the add-on</source>
        <translation>游戏没有加载该扩展包</translation>
    </message>
    <message>
        <source>the game offers 1 vehicle</source>
        <translation>游戏中有 1 种车辆</translation>
    </message>
    <message>
        <source>the game offers %1 vehicles</source>
        <translation>游戏中有 %1 种车辆</translation>
    </message>
    <message>
        <source>%1 of %2 typed names show as typed</source>
        <translation>输入的 %2 个名称中有 %1 个按原样显示</translation>
    </message>
    <message>
        <source>1 name is for a vehicle not offered in %1</source>
        <translation>有 1 个名称所属的车辆在%1中没有</translation>
    </message>
    <message>
        <source>%1 names are for vehicles not offered in %2</source>
        <translation>有 %1 个名称所属的车辆在%2中没有</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>Two clauses of the game check&apos;s summary, one after the other.</extracomment>
        <translation>%1；%2</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1：%2。</translation>
    </message>
    <message>
        <source>The game says: %1</source>
        <translation>游戏提示：%1</translation>
    </message>
    <message>
        <source>%1: the add-on &quot;%2&quot; is disabled in this climate, as made: it is for %3 only.</source>
        <translation>%1：扩展包“%2”按其设计在此气候中被禁用：它只适用于%3。</translation>
    </message>
    <message>
        <source>The GRF file is damaged: at offset %1 expected %2, found %3</source>
        <translation>GRF 文件已损坏：在偏移 %1 处应为 %2，却是 %3</translation>
    </message>
    <message>
        <source>The GRF file is cut short: at offset %1 expected %2, but the file ends at offset %3</source>
        <translation>GRF 文件不完整：在偏移 %1 处应为 %2，但文件在偏移 %3 处就结束了</translation>
    </message>
    <message>
        <source>1 byte</source>
        <translation>1 字节</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 字节</translation>
    </message>
    <message>
        <source>the real sprite&apos;s %1 of data</source>
        <translation>真实精灵图的 %1 数据</translation>
    </message>
    <message>
        <source>the next code of the real sprite at offset %1, which decodes to %2</source>
        <translation>偏移 %1 处真实精灵图（解码后为 %2）的下一个编码</translation>
    </message>
    <message>
        <source>a run of at most %1 in the real sprite at offset %2</source>
        <translation>偏移 %2 处真实精灵图中最长 %1 的原样数据段</translation>
    </message>
    <message>
        <source>one of %1</source>
        <translation>%1 长的数据段</translation>
    </message>
    <message>
        <source>a run of %1 in the real sprite at offset %2</source>
        <translation>偏移 %2 处真实精灵图中 %1 的原样数据段</translation>
    </message>
    <message>
        <source>the distance of a copy in the real sprite at offset %1</source>
        <translation>偏移 %1 处真实精灵图中一次复制的距离</translation>
    </message>
    <message>
        <source>a copy of at most %1 from at most %2 back in the real sprite at offset %3</source>
        <translation>偏移 %3 处真实精灵图中长度最多 %1、距离最多 %2 的复制</translation>
    </message>
    <message>
        <source>one of %1 from %2 back</source>
        <translation>长度 %1、距离 %2 的复制</translation>
    </message>
    <message>
        <source>a sprite&apos;s size (2 bytes), or 00 00 after the last</source>
        <translation>精灵图的大小（2 字节），或最后一个精灵图之后的 00 00</translation>
    </message>
    <message>
        <source>the type of the sprite at offset %1</source>
        <translation>偏移 %1 处精灵图的类型</translation>
    </message>
    <message>
        <source>a pseudo-sprite of %1</source>
        <translation>%1 的伪精灵图</translation>
    </message>
    <message>
        <source>the rest of a real sprite&apos;s head (7 bytes)</source>
        <translation>真实精灵图头部的其余部分（7 字节）</translation>
    </message>
    <message>
        <source>a real sprite of at least 8 bytes</source>
        <translation>至少 8 字节的真实精灵图</translation>
    </message>
    <message>
        <source>a size of %1</source>
        <translation>大小为 %1</translation>
    </message>
    <message>
        <source>the sprite section&apos;s offset (4 bytes)</source>
        <translation>精灵图区段的偏移（4 字节）</translation>
    </message>
    <message>
        <source>the offset of a sprite section within the file, which ends at offset %1</source>
        <translation>文件内某个精灵图区段的偏移（文件在偏移 %1 处结束）</translation>
    </message>
    <message>
        <source>one that points to offset %1</source>
        <translation>指向偏移 %1 的偏移</translation>
    </message>
    <message>
        <source>the compression byte 00</source>
        <translation>压缩字节 00</translation>
    </message>
    <message>
        <source>a sprite&apos;s size (4 bytes), or 00 00 00 00 after the last</source>
        <translation>精灵图的大小（4 字节），或最后一个精灵图之后的 00 00 00 00</translation>
    </message>
    <message>
        <source>a sprite reference of 4 bytes</source>
        <translation>4 字节的精灵图引用</translation>
    </message>
    <message>
        <source>the sprite section ID of a real sprite (4 bytes)</source>
        <translation>真实精灵图的精灵图区段 ID（4 字节）</translation>
    </message>
    <message>
        <source>a pseudo-sprite (FF) or a reference to a real sprite (FD)</source>
        <translation>伪精灵图 (FF) 或对真实精灵图的引用 (FD)</translation>
    </message>
    <message>
        <source>a sprite section ID (4 bytes), or 00 00 00 00 after the last</source>
        <translation>精灵图区段 ID（4 字节），或最后一个区段之后的 00 00 00 00</translation>
    </message>
    <message>
        <source>the size of a sprite section entry (4 bytes)</source>
        <translation>精灵图区段条目的大小（4 字节）</translation>
    </message>
    <message>
        <source>a sprite section entry of %1</source>
        <translation>%1 的精灵图区段条目</translation>
    </message>
    <message>
        <source>sprite 0 (04 00 00 00 FF and the sprite count)</source>
        <translation>精灵图 0（04 00 00 00 FF 及精灵图数量）</translation>
    </message>
    <message>
        <source>another sprite</source>
        <translation>另一个精灵图</translation>
    </message>
    <message>
        <source>the end of the sprites</source>
        <translation>精灵图的结尾</translation>
    </message>
    <message>
        <source>This is not a GRF file: at offset 0 expected sprite 0 (04 00 FF and the sprite count) or the signature of GRF container version 2 (00 00 47 52 46 82 0D 0A 1A 0A)</source>
        <translation>这不是 GRF 文件：偏移 0 处应为精灵图 0（04 00 FF 及精灵图数量）或 GRF 容器版本 2 的签名 (00 00 47 52 46 82 0D 0A 1A 0A)</translation>
    </message>
</context>
<context>
    <name>nfo</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>“%1”不是有效的整数值</translation>
    </message>
    <message>
        <source>Version/Copyright line not found</source>
        <translation>未找到版本/版权行</translation>
    </message>
    <message>
        <source>Line %1: %2.</source>
        <translation>第 %1 行：%2。</translation>
    </message>
    <message>
        <source>the line has more than %1 characters, more than any sprite needs: a sprite holds at most %2 bytes</source>
        <translation>该行超过 %1 个字符，超出任何精灵图所需：一个精灵图最多 %2 字节</translation>
    </message>
    <message>
        <source>the file is empty; GRFCodec needs a first line beginning with &quot;// &quot;</source>
        <translation>文件为空；GRFCodec 需要以“// ”开头的第一行</translation>
    </message>
    <message>
        <source>GRFCodec needs a first line beginning with &quot;// &quot;; found %1</source>
        <translation>GRFCodec 需要以“// ”开头的第一行；实际为 %1</translation>
    </message>
    <message>
        <source>after %1 GRFCodec skips this line as the format line; found %2</source>
        <translation>在 %1 之后，GRFCodec 会把这一行当作格式行跳过；实际为 %2</translation>
    </message>
    <message>
        <source>after %1 GRFCodec reads no sprite until a line beginning with &quot;// Format: &quot;, and there is none</source>
        <translation>在 %1 之后，GRFCodec 在遇到以“// Format: ”开头的行之前不读取任何精灵图，而文件中没有这样的行</translation>
    </message>
    <message>
        <source>after %1 GRFCodec skips every line up to the one beginning with &quot;// Format: &quot;, this one too; found %2</source>
        <translation>在 %1 之后，GRFCodec 会跳过直到以“// Format: ”开头的行为止的所有行，这一行也一样；实际为 %2</translation>
    </message>
    <message>
        <source>sprite number %1 is larger than GRFCodec reads</source>
        <translation>精灵图编号 %1 超出了 GRFCodec 能读取的范围</translation>
    </message>
    <message>
        <source>%1 adds a form to a real sprite, and no real sprite comes before it</source>
        <translation>%1 为真实精灵图添加一种形式，但它之前没有任何真实精灵图</translation>
    </message>
    <message>
        <source>a byte count was expected after &quot;*&quot;; found %1</source>
        <translation>“*”之后应为字节数；实际为 %1</translation>
    </message>
    <message>
        <source>byte count %1 is larger than GRFCodec reads</source>
        <translation>字节数 %1 超出了 GRFCodec 能读取的范围</translation>
    </message>
    <message>
        <source>GRFCodec reads quoted text on a line that continues a sprite only in files of Info version 5 or later; found %1</source>
        <translation>只有在 Info version 5 或更高版本的文件中，GRFCodec 才会读取续接精灵图的行中的引号文本；实际为 %1</translation>
    </message>
    <message>
        <source>found %1 where a sprite line &quot;N * SIZE XX XX ...&quot; or a comment was expected; hex pairs continue a sprite only after its first byte</source>
        <translation>此处应为精灵图行“N * SIZE XX XX ...”或注释，实际为 %1；十六进制字节只能在精灵图的第一个字节之后续接该精灵图</translation>
    </message>
    <message>
        <source>found %1 where a sprite line &quot;N * SIZE XX XX ...&quot; or a comment was expected</source>
        <translation>此处应为精灵图行“N * SIZE XX XX ...”或注释，实际为 %1</translation>
    </message>
    <message>
        <source>%1 is not a hex pair; each byte is two of the digits 0-9 and A-F, with a space or tab between bytes</source>
        <translation>%1 不是十六进制字节；每个字节由 0-9 和 A-F 中的两位组成，字节之间用空格或制表符分隔</translation>
    </message>
    <message>
        <source>sprite %1 has more than %2 bytes, the most a sprite holds in a GRF of container version 1</source>
        <translation>精灵图 %1 超过 %2 字节，这是容器版本 1 的 GRF 中一个精灵图的上限</translation>
    </message>
    <message>
        <source>the quoted text %1 has no closing quote on its line</source>
        <translation>引号文本 %1 在所在行中没有结束引号</translation>
    </message>
    <message>
        <source>the escape %1 in quoted text is not one GRFCodec reads; \U takes up to four hex digits</source>
        <translation>引号文本中的转义序列 %1 不是 GRFCodec 能读取的；\U 最多接四位十六进制数字</translation>
    </message>
    <message>
        <source>the escape %1 in quoted text is not one GRFCodec reads; it reads \n, \&quot;, \\, \XX and \UXXXX</source>
        <translation>引号文本中的转义序列 %1 不是 GRFCodec 能读取的；它能读取 \n、\&quot;、\\、\XX 和 \UXXXX</translation>
    </message>
    <message>
        <source>the escape %1 is read by GRFCodec only in files of Info version 7 or later</source>
        <translation>只有在 Info version 7 或更高版本的文件中，GRFCodec 才会读取转义序列 %1</translation>
    </message>
    <message>
        <source>the escape %1 is not one GRFCodec reads; \b, \w and \d take a decimal number, &quot;x&quot; and a hexadecimal one, or (\w and \d) a date</source>
        <translation>转义序列 %1 不是 GRFCodec 能读取的；\b、\w 和 \d 后接一个十进制数、“x”加一个十六进制数，或者（\w 和 \d）一个日期</translation>
    </message>
    <message>
        <source>the escape %1 holds a value larger than %2</source>
        <translation>转义序列 %1 的值大于 %2</translation>
    </message>
    <message>
        <source>the escape %1 is not one GRFCodec knows</source>
        <translation>转义序列 %1 不是 GRFCodec 能识别的</translation>
    </message>
    <message>
        <source>sprite %1 has no bytes</source>
        <translation>精灵图 %1 没有任何字节</translation>
    </message>
</context>
<context>
    <name>settings</name>
    <message>
        <source>Unable to write to %1 (%2).</source>
        <translation>无法写入 %1 (%2)。</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>无法写入 %1</translation>
    </message>
</context>
<context>
    <name>storage</name>
    <message>
        <source>Stream write error (%1).</source>
        <translation>流写入错误 (%1)。</translation>
    </message>
    <message>
        <source>Stream write error (%1). The file could not be put back as it was; its previous content is kept in &quot;%2&quot;.</source>
        <translation>流写入错误 (%1)。无法将文件恢复原状；其先前内容保存在“%2”中。</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>无法创建文件“%1”。%2</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>无法打开文件“%1”。%2</translation>
    </message>
    <message>
        <source>It is a named pipe, not a regular file</source>
        <translation>它是命名管道，不是普通文件</translation>
    </message>
    <message>
        <source>It is a character device, not a regular file</source>
        <translation>它是字符设备，不是普通文件</translation>
    </message>
    <message>
        <source>It is a block device, not a regular file</source>
        <translation>它是块设备，不是普通文件</translation>
    </message>
    <message>
        <source>It is a socket, not a regular file</source>
        <translation>它是套接字，不是普通文件</translation>
    </message>
    <message>
        <source>It holds %1 bytes, too many to load into memory</source>
        <translation>它有 %1 字节，太大，无法载入内存</translation>
    </message>
    <message>
        <source>It is a device, not a regular file</source>
        <translation>它是设备，不是普通文件</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; is reserved by Windows for a device</source>
        <translation>名称“%1”已被 Windows 保留给设备使用</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; ends in a dot, which Windows does not keep in a file name</source>
        <translation>名称“%1”以句点结尾，Windows 不会在文件名中保留结尾的句点</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; ends in a space, which Windows does not keep in a file name</source>
        <translation>名称“%1”以空格结尾，Windows 不会在文件名中保留结尾的空格</translation>
    </message>
    <message>
        <source>It is a folder, not a regular file</source>
        <translation>它是文件夹，不是普通文件</translation>
    </message>
    <message>
        <source>It is not a regular file</source>
        <translation>它不是普通文件</translation>
    </message>
</context>
</TS>
