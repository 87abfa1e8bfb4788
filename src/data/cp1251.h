#pragma once
// The Windows Cyrillic code page the data files are written in.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace tarvel::data {

// The character a single byte stands for.
char16_t cp1251ToUnicode(unsigned char byte);

QString fromCp1251(QByteArrayView bytes);

// Characters the code page lacks become the replacement ('?' unless told) and clear *ok.
QByteArray toCp1251(QStringView text, bool *ok = nullptr, char replacement = '?');

} // namespace tarvel::data
