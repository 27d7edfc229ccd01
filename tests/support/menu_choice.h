// Test helper: picks an entry of a context menu as a user would, and tells what it offered.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// Opens the menu that `open` asks for and triggers its entry with that text; gives the entries.
QStringList ChooseFromMenu(const std::function<void()>& open, const QString& entry);
