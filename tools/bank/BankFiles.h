#pragma once

#include "Db.h"
#include "Subject.h"

#include <QByteArray>
#include <QString>

namespace bank {

using db::TSubject;

// The files of 科目一's bank, the subject a command serves unless told otherwise.
inline const QString QuestionsFile = db::BankFileName(TSubject::One);
inline const QString PicturesFile = db::PictureFileName(TSubject::One);
inline const QString SourceCsvFile = QStringLiteral("questions.csv");
inline const QString SourcePicturesDir = QStringLiteral("pictures");

// The bytes of the store's key, so the tool opens every bank the trainer opens.
inline const QByteArray QuestionsKey(db::BankKey, db::BankKeyLength);

} // namespace bank
