#pragma once

class QPushButton;
class TPractice;

namespace learning {

class TDuePractice;

// Makes the banner strip's entry "学习报告" open the study report. While a mock exam paper waits
// for its submission the report stays shut, since its counts would tell right from wrong; once
// the paper is handed in it opens, reviewed or not. The report's
// mastery is derived from the record at each opening, and its 巩固练习 starts the due practice
// as the strip's own entry does. An exam date set in the report moves the strip's count at once.
void AttachReportEntry(QPushButton& entry, const TPractice& practice, TDuePractice& due);

} // namespace learning
