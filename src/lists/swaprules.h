#pragma once
// Rewriting a name-first list entry into a code-first one. An entry that a rule cannot
// split is returned unchanged, so it stays listed rather than being lost or mangled.

#include <QString>

namespace tarvel::lists {

// The code is the last six characters; the one character before it (the entry's
// separator, whatever it is) is dropped: "Москва-101000" -> "101000-Москва".
QString swapFixedWidth(const QString &entry);

// The code is everything after the last "-": "Горно-Алтайск-38822" -> "38822-Горно-Алтайск".
QString swapLastHyphen(const QString &entry);

enum class SwapRule { None, FixedWidth, LastHyphen };

QString applySwapRule(SwapRule rule, const QString &entry);

} // namespace tarvel::lists
