// How a failure's message reads, in the window's error box and on the command line alike, and
// a message printed on the command line; the game commands' texts and words.
#pragma once

#include <QString>
#include <cstdio>
#include <string>
#include <string_view>

#include "nfo/message.h"

namespace cli {

// The message in the interface's language: its source text translated in its context, each
// argument put into words the same way, plain texts as MessageFromBytes shows them.
QString MessageText(const nfo::Message& message);

// Adds "." unless the message is empty or ends in a character whose code is at most that of ".".
QString ErrorBoxText(const QString& message);

// Failure messages hold paths in the file system's encoding (UTF-8) and bytes read from
// files; whatever is not valid UTF-8 is shown as Latin-1.
QString MessageFromBytes(std::string_view bytes);

// The text's bytes as they are, then a line end.
void PrintLine(std::FILE* stream, std::string_view text);

// What running out of memory says, in the error box and on the command line.
QString OutOfMemoryText();

// A text of the context "app", given as QT_TRANSLATE_NOOP("app", "...") so that lupdate finds
// it, in the interface's language, its "%1" the argument's bytes read as UTF-8.
std::string AppText(const char* text, const std::string& argument = {});

// The word with its ASCII letters in lower case, as the commands compare words and file endings.
std::string Lower(std::string word);

}  // namespace cli
