#pragma once

#include <QString>

// The chapters of the bank, numbered from 1, and the list entry that names each.
constexpr int ChapterCount = 7;
// Entry k of the chapter list: chapter k, or the whole bank in order for 0.
QString ChapterEntry(int k);
