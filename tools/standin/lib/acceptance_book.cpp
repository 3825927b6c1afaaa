/*
 * Keeps filed requests in memory under generated numbers and reports one as a single-step JSON
 * track. file and steps lock the same mutex, so they may run on different threads.
 */
#include "acceptance_book.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

namespace standin {

std::string AcceptanceBook::file(const ShippingRequest& request) {
  QDateTime now = QDateTime::currentDateTime();
  std::lock_guard lock(mutex_);
  std::string number;
  // The first counter value is 8001, and 9999 wraps to 1000. With at most 5000 filings against
  // 9000 values, a free number always turns up.
  do {
    counter_ = counter_ >= 9999 ? 1000 : counter_ + 1;
    number = "SL" + now.toString("yyMMdd").toStdString() + QString::number(counter_).toStdString();
  } while (filings_.count(number));
  if (filings_.size() >= kMaxFilings) filings_.erase(filings_.begin());
  filings_[number] = Filing{request, now.toString("yyyy-MM-dd HH:mm:ss").toStdString()};
  return number;
}

std::optional<std::string> AcceptanceBook::steps(const std::string& number, const std::string& mobile) const {
  std::lock_guard lock(mutex_);
  auto it = filings_.find(number);
  // An unknown number and a wrong mobile give the same empty result.
  if (it == filings_.end() || it->second.request.mobile != mobile) return std::nullopt;
  // Refers into the map, so the lock must last until the text is built.
  const ShippingRequest& r = it->second.request;
  QString description = QString::fromUtf8("发货需求已提交（%1，%2 至 %3），等待货运营业部受理。")
                            .arg(QString::fromStdString(r.goods), QString::fromStdString(r.fromPlace),
                                 QString::fromStdString(r.toPlace));
  QJsonObject step{{"sj", QString::fromStdString(it->second.filedAt)}, {"ms", description}};
  return QJsonDocument(QJsonArray{step}).toJson(QJsonDocument::Compact).toStdString();
}

}  // namespace standin
