/*
 * Dialog for picking a chapter to practise. Its list has the whole bank at row 0 and the chapters
 * of the subject on screen at rows 1 to ChapterCount, filled when the dialog is built. A double
 * click acts as the order button, and the start buttons lead to StartChoice, which hands the row
 * number to TPracticeStart as the chapter filter.
 */
#include "FrmChapter.h"

#include "Chapters.h"
#include "Guard.h"

#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>

TFrmChapter::TFrmChapter(TPracticeStart& starts, QWidget* owner)
    : TSelectionDialog(starts, owner, "FrmChapter", QStringLiteral("章节练习"), {370, 227})
{
    auto* group = new QGroupBox(QStringLiteral("章节选择"), this);
    group->setObjectName(QStringLiteral("GroupBox"));
    group->setGeometry(8, 8, 353, 153);
    Lib = new QListWidget(group);
    Lib->setObjectName(QStringLiteral("Lib"));
    Lib->setGeometry(16, 24, 321, 113);
    // Row k holds chapter k, which StartChoice relies on when it turns the row into chapter=k.
    for (int k = 0; k <= ChapterCount; ++k)
        Lib->addItem(ChapterEntryOnScreen(k));
    AddStartButtons({56, 182, 90, 30}, {224, 181, 90, 30});
    connect(Lib, &QListWidget::itemDoubleClicked, this,
            [this] { platform::Guard([this] { LibDblClick(); }); });
    FormCreate();
}

void TFrmChapter::FormCreate()
{
    Lib->setCurrentRow(0);
}

void TFrmChapter::LibDblClick()
{
    BtnOrder->click();
}

void TFrmChapter::StartChoice(bool random)
{
    const int i = Lib->currentRow();
    // Without a current entry the list is as it was created, on the whole bank.
    if (i <= 0) {
        starts.BtnOrderClick();
        return;
    }
    starts.SetChapterExam(random ? QStringLiteral("order by random()")
                                 : QStringLiteral("order by id"),
                          QStringLiteral("where chapter=%1").arg(i), Lib->item(i)->text());
}
