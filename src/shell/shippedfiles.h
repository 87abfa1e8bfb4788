#pragma once
// The files the shell opens from the data folder.

#include <QStringList>

namespace tarvel::shell {

// The help, compiled and as HTML pages.
QStringList shippedFiles();

} // namespace tarvel::shell
