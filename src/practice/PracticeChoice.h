#pragma once

#include "Practice.h"

#include <QString>
#include <functional>

// A choice of questions: the filter (empty for the whole bank), the order and how the title
// and the empty-choice message read.
struct TPracticeChoice
{
    QString where;
    QString order;
    // The caption of the practice area, given the number of questions counted.
    std::function<QString(int count)> title;
    QString emptyMessage;
    // Whether the load is limited to the number just counted (every filtered start is).
    bool limitToCount = true;
    // Runs right after the reset, for a start whose mode the reset would otherwise undo.
    std::function<void()> afterReset;
};

// The one sequence that every chosen set of questions goes through: count, report an empty
// choice and stop, or reset, load and show question 1. False when the choice held no question.
bool StartPractice(TPractice& practice, const TPracticeChoice& choice);
