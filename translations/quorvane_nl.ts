<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>cannot start the window program &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot start the program &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--interface-language needs a language code, such as de or pt_BR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--make-grf needs the NFO file to encode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--make-grf takes an NFO file and a GRF file, no more</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>only one NFO file can be opened</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EditHistory</name>
    <message>
        <source>Change climate</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ErrorBox</name>
    <message>
        <source>An unexpected error occurred</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is not enough memory to complete this operation</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NameCellDelegate</name>
    <message>
        <source>A name edited in its cell holds at most %L1 characters: no GRF can hold a longer one.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>app::Document</name>
    <message>
        <source>Quorvane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1%2 - Quorvane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>app::DocumentCommands</name>
    <message>
        <source>Save changes to %1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save changes?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save changes to %1 first?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save changes first?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue without saving</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1
The folder does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1
This file does not exist.
Do you want to create it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No recent files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1
This file no longer exists; it has been taken off the recent files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was not read completely: saving replaces %2 lines that Quorvane does not keep. Save anyway?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A save of %1 started %2 did not finish. What the file held before it is kept in &quot;%3&quot;.
Put that back into the file instead of saving?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A save of %1 started %2 did not finish. What the file held before it is kept in &quot;%3&quot;.
Put that back into the file before opening it?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>app::EditHistory</name>
    <message>
        <source>Edit name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Typing</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>app::FindBar</name>
    <message>
        <source>Find:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous match (Shift+F3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next match (F3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close (Esc)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace with:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All tabs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace all</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>app::FindCommands</name>
    <message>
        <source>No matches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 match</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 matches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No name changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 name changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 names changed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>app::GameCheckDialog</name>
    <message>
        <source>Check in game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Running the game in %1 (%2 of %3)...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The check was cancelled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The check could not be finished.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game shows the names as typed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game does not show every name as typed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>app::GameCheckModel</name>
    <message>
        <source>The game shows something else than was typed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Climate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Class</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name typed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name in the game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Result</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>app::GrfCommands</name>
    <message>
        <source>There is no NFO file to encode yet: create or select one, then save the names</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no NFO file to check yet: create or select one, then save the names</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the game&apos;s program file now?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>app::GrfReportDialog</name>
    <message>
        <source>Make GRF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GRF file written: %1
%2 sprites, %3 names, %4 bytes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 warning; the bytes found are encoded:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 warnings; the bytes found are encoded:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>... and %1 more.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy to the game&apos;s NewGRF folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change folder...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game&apos;s NewGRF folder: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game reads add-ons from %1 folders; the copy asks which one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game&apos;s NewGRF folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game reads add-ons from each of these folders. Copy to:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 in %2 is a link to %3. Replace the link with the new GRF?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is already in %2. Replace it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copied to %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>app::GridCommands</name>
    <message>
        <source>Cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear grids</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>app::NameGridView</name>
    <message>
        <source>This name is %L1 bytes long: no GRF can hold a name this long. It is not opened for editing in its cell, which takes names up to the %L2 bytes a GRF can hold. To replace it, type over it or paste another name; Delete clears it.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>app::NameTableModel</name>
    <message>
        <source>This name is %L1 bytes long: no GRF can hold a name this long.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2 names entered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vehicle Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change of text form</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>app::TAboutForm</name>
    <message>
        <source>About this program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version %1, released %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copyright © %1 the Quorvane developers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Made with C++ and Qt %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E-mail:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Website:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quorvane is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License as published by the Free Software Foundation, either version 3 of the License, or (at your option) any later version.

It comes WITHOUT ANY WARRANTY; without even the implied warranty of MERCHANTABILITY or FITNESS FOR A PARTICULAR PURPOSE. The licence&apos;s full text and more: &lt;https://www.gnu.org/licenses/&gt;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>app::TbtnSaveTemp</name>
    <message>
        <source>Quorvane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create/Select NFO...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create or select the NFO file (Ctrl+O)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save NFO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the names to the NFO file (Ctrl+S)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save NFO As...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find Previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NFO file path:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Climate:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File ID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copyright:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear grids</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GRF Encoding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GRFCodec file path:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the GRFCodec program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make GRF...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check in game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check in game in every climate</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
