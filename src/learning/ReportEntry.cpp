#include "ReportEntry.h"

#include "AnswerLog.h"
#include "DuePractice.h"
#include "FrmReport.h"
#include "Guard.h"
#include "Notices.h"
#include "Practice.h"

#include <QPushButton>

namespace learning {

void AttachReportEntry(QPushButton& entry, const TPractice& practice, TDuePractice& due)
{
    QObject::connect(&entry, &QPushButton::clicked, &due, [&entry, &practice, &due] {
        platform::Guard([&] {
            QWidget* window = entry.window();
            if (practice.PaperOpen()) {
                platform::Notices::Inform(
                    QStringLiteral("模拟考试进行中，交卷并查看答题情况后再看学习报告。"), window);
                return;
            }
            OpenStudyReport(
                window, DeriveMastery(db::LoadAnswerLog()), [&due] { due.BtnReviewClick(); },
                [&due](QDate date) { due.SetExamDate(date); });
        });
    });
}

} // namespace learning
