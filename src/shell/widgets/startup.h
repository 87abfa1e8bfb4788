#pragma once
// What the program sets up once, before its first window: the names the desktop knows
// it by, and Qt's own texts (context menus, standard dialogs) in Russian.

#include <QString>
#include <QStringList>

namespace tarvel::shell {

// The name the window system files the windows under (the X11 window class, the task
// bar's grouping key). Plain ASCII: those fields are Latin-1, and the Cyrillic name
// arrived there as UTF-8 bytes. The user sees «Тарвел» in the titles and the menu entry.
inline constexpr char applicationName[] = "tarvel";

// The reverse-domain id: the name of the menu entry (<id>.desktop) the windows belong to.
QString applicationId();

// Names the application and loads Qt's translation. Call once, after the application
// object is made.
void setUpApplication();

// The folders searched for Qt's Russian translation, in order: beside the program (a
// Windows installation ships it there), then Qt's own translations folder.
QStringList qtTranslationFolders();

// Loads qtbase_ru.qm from the first folder that has it; returns the file loaded, or an
// empty string when none was found (Qt's texts then stay in English). Loading again
// replaces the previous translation.
QString loadQtTranslation(const QStringList &folders = qtTranslationFolders());

} // namespace tarvel::shell
