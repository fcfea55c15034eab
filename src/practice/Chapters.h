#pragma once

#include <QString>

// The chapters of the bank, numbered from 1, and the list entry that names each.
constexpr int ChapterCount = 7;
// Entry k of 科目一's chapter list: chapter k, or the whole bank in order for 0.
QString ChapterEntry(int k);
// Entry k of the chapter list of the subject on screen; 科目四's counts come from its bank.
QString ChapterEntryOnScreen(int k);
// The name of chapter k (1 to ChapterCount) of the subject on screen, without a count.
QString ChapterName(int k);
