#pragma once

#include "MainControls.h"
#include "PracticeChoice.h"

#include <QObject>

// The starts of the practice modes: the two whole-bank starts of the main window, one chapter
// and one question type or intensive bank, each through the one start sequence.
class TPracticeStart : public QObject
{
    Q_OBJECT
public:
    TPracticeStart(const TMainControls& controls, TPractice& practice, QObject* parent = nullptr);

    void BtnOrderClick();
    void BtnRandomClick();
    void SetChapterExam(const QString& order, const QString& where, const QString& title);
    void SetSpecialExam(const QString& order, const QString& where, const QString& title);

private:
    void StartWholeBank(const QString& order, const QString& titleFormat);
    TMainControls c;
    TPractice& practice;
};
