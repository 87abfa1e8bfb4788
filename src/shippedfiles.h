#pragma once
// Every file the program opens from its data folder, by the fixed name it opens it with,
// gathered from the subsystems that open them as program.h gathers their commands.
//
// The package test checks that each of these names is installed, so a file left out of
// the package fails the tests. A name is added together with its file in data/ (a name
// listed before its file is shipped fails the same test).

#include "charts/shippedfiles.h"
#include "countries/shippedfiles.h"
#include "data/companions.h"
#include "directories/shippedfiles.h"
#include "shell/shippedfiles.h"
#include "vehicles/shippedfiles.h"

namespace tarvel {

// Each name once, as the program writes it ("\index.tdb", "\FLAGI\Австрия.JPG"), a data
// file first; then the companions of every picture for screens of higher scale, which
// the program finds by the picture's name ("\FLAGI\Австрия@2x.png").
inline QStringList shippedFiles()
{
    QStringList all = directories::shippedFiles();
    all += vehicles::shippedFiles();
    all += countries::shippedFiles();
    all += charts::shippedFiles();
    all += shell::shippedFiles();
    all.removeDuplicates();
    all += data::companionsOf(all);
    return all;
}

} // namespace tarvel
