// The built-in data set covers every branch the app's screens handle.
#include "data_set.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>

using standin::DataSet;

namespace {

// Never fails by itself: no text gives a null value, and text that is not valid JSON gives an
// empty object. Callers then get an empty object or array from toObject() or toArray(), so a
// missing record shows up as missing members or as a failed size check.
QJsonValue parse(const std::optional<std::string>& text) {
  if (!text) return {};
  QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(*text));
  return doc.isArray() ? QJsonValue(doc.array()) : QJsonValue(doc.object());
}

// True only for a non-empty string. toString() gives an empty string for a missing member and also
// for a number or boolean, so {"zcrq": 20261201} counts as having no zcrq.
bool has(const QJsonObject& o, const char* member) { return !o.value(member).toString().isEmpty(); }

// Each test gets its own copy of the built-in set, loaded when the fixture is constructed.
class DataSetTest : public ::testing::Test {
 protected:
  DataSet data = DataSet::embedded();
  std::vector<QJsonObject> waybills() const {
    std::vector<QJsonObject> all;
    for (const auto& number : data.waybillNumbers()) all.push_back(parse(data.waybill(number)).toObject());
    return all;
  }
};

}  // namespace

TEST_F(DataSetTest, WaybillsCoverEveryStateOfTheJourney) {
  // Each flag turns true when at least one waybill in the whole set shows that state. The checks
  // inside the loop, in contrast, must hold for every waybill.
  bool delivered = false, inTransit = false, onlyAccepted = false, onlyDemand = false, loadingDate = false;
  for (const QJsonObject& w : waybills()) {
    EXPECT_TRUE(has(w, "ydid") && has(w, "fzhzzm") && has(w, "dzhzzm") && has(w, "xqslh"));
    // The conditions are independent, so one waybill may set several flags. With zcrq and fcsj but
    // neither dwsj nor ddsj, it counts both as inTransit and as loadingDate.
    if (has(w, "jfsj") && w.value("zzxx").toArray().size() >= 2 && has(w, "fcsj") && has(w, "ddsj") && has(w, "zcrq"))
      delivered = true;
    if (has(w, "fcsj") && !has(w, "ddsj")) inTransit = true;
    // Acceptance is the last recorded step only if all four later members are absent, so each of
    // them has to be ruled out.
    if (has(w, "slsj") && !has(w, "zcrq") && !has(w, "dwsj") && !has(w, "zcsj") && !has(w, "fcsj")) onlyAccepted = true;
    if (has(w, "hztbsj") && !has(w, "slsj")) onlyDemand = true;
    if (has(w, "zcrq") && !has(w, "dwsj")) loadingDate = true;
    if (has(w, "zcrq")) {
      EXPECT_EQ(w.value("zcrq").toString().size(), 8) << "yyyyMMdd";
    }
    // A waybill without zzxx passes here, since toArray() then gives an empty array.
    for (const QJsonValue& event : w.value("zzxx").toArray())
      EXPECT_TRUE(has(event.toObject(), "bgsj") && has(event.toObject(), "bgcz") && has(event.toObject(), "bgxx"));
  }
  EXPECT_TRUE(delivered);
  EXPECT_TRUE(inTransit);
  EXPECT_TRUE(onlyAccepted);
  EXPECT_TRUE(onlyDemand);
  EXPECT_TRUE(loadingDate);
}

TEST_F(DataSetTest, DemandsHaveSeveralStateRecordsAndBothMobiles) {
  // Without this the loop could run zero times and its checks would prove nothing.
  ASSERT_FALSE(data.demandNumbers().empty());
  bool several = false;
  for (const auto& number : data.demandNumbers()) {
    QJsonArray records = parse(data.demand(number)).toArray();
    ASSERT_FALSE(records.isEmpty()) << number;
    // The left operand keeps the flag true once one demand has three records, whatever follows.
    several = several || records.size() >= 3;
    for (const QJsonValue& record : records) {
      QJsonObject r = record.toObject();
      for (const char* member : {"ddh", "fhrxm", "fhrsjhm", "shrxm", "shrsjhm", "wpmc", "fzzm", "dzzm", "lrsj", "status"})
        EXPECT_TRUE(has(r, member)) << number << " " << member;
      EXPECT_EQ(r.value("fhrsjhm").toString().size(), 11) << number;
      EXPECT_EQ(r.value("shrsjhm").toString().size(), 11) << number;
    }
  }
  EXPECT_TRUE(several);
}

TEST_F(DataSetTest, DeliveriesHaveSeveralOrdersSomeWithoutTracks) {
  bool several = false, withTracks = false, withoutTracks = false;
  for (const auto& number : data.deliveryWaybillNumbers()) {
    QJsonArray orders = parse(data.deliveries(number)).toArray();
    several = several || orders.size() >= 2;
    for (const QJsonValue& order : orders) {
      QJsonObject o = order.toObject();
      for (const char* member : {"logisticsNo", "orderNo", "singleType", "stationName", "coopName", "truckNo",
                                 "driverName", "driverMobile"})
        EXPECT_TRUE(has(o, member)) << number << " " << member;
      // A missing tracks member and an empty array are treated alike: both give an empty array
      // here, and the next line uses the conditional expression to choose which flag to set.
      QJsonArray tracks = o.value("tracks").toArray();
      (tracks.isEmpty() ? withoutTracks : withTracks) = true;
      for (const QJsonValue& track : tracks)
        for (const char* member : {"error", "linkName", "info", "finishTime"})
          EXPECT_TRUE(has(track.toObject(), member)) << number << " " << member;
    }
  }
  EXPECT_TRUE(several);
  EXPECT_TRUE(withTracks);
  EXPECT_TRUE(withoutTracks);
}

TEST_F(DataSetTest, AcceptancesHaveSeveralStepsUnderTheirMobile) {
  bool several = false;
  // An acceptance is looked up by the pair of number and mobile, so both are taken from the same
  // entry.
  for (const auto& [number, mobile] : data.acceptances()) {
    QJsonArray steps = parse(data.acceptanceSteps(number, mobile)).toArray();
    ASSERT_FALSE(steps.isEmpty()) << number;
    several = several || steps.size() >= 3;
    for (const QJsonValue& step : steps) EXPECT_TRUE(has(step.toObject(), "sj") && has(step.toObject(), "ms"));
    // One extra digit on the mobile must give no answer at all, not an empty list. This would
    // catch a lookup that compares only the start of the mobile or ignores it.
    EXPECT_EQ(data.acceptanceSteps(number, mobile + "0"), std::nullopt);
  }
  EXPECT_TRUE(several);
}

TEST_F(DataSetTest, CarsAtAStationAndPastOneAndContainersWithAState) {
  bool at = false, passed = false;
  for (const auto& number : data.carNumbers()) {
    QJsonObject car = parse(data.car(number)).toObject();
    // arrDepId is among the required members because the line after this loop counts every value
    // other than "D", even an absent one, as a car at a station.
    for (const char* member :
         {"arrDepId", "eventAdm", "eventStation", "eventProvince", "eventCity", "destStation", "dzlc", "eventDate"})
      EXPECT_TRUE(has(car, member)) << number << " " << member;
    (car.value("arrDepId").toString() == "D" ? passed : at) = true;
  }
  EXPECT_TRUE(at);
  EXPECT_TRUE(passed);
  ASSERT_GE(data.containerNumbers().size(), 2u);
  // The size check above makes sure this loop has containers to look at.
  for (const auto& number : data.containerNumbers()) {
    EXPECT_GE(number.size(), 5u) << "four letters, then the rest";
    QJsonObject box = parse(data.container(number)).toObject();
    for (const char* member : {"xt", "eventStation", "eventDate"}) EXPECT_TRUE(has(box, member)) << number;
  }
}

// Loads the same source files in both ways. The number list and the acceptances are compared
// whole, the waybill text for one sample number.
TEST(DataSetFiles, FolderGivesTheSameAnswersAsTheBuiltInSet) {
  DataSet folder = DataSet::fromDirectory(DataSet::sourceDirectory());
  DataSet built = DataSet::embedded();
  EXPECT_EQ(folder.waybillNumbers(), built.waybillNumbers());
  EXPECT_EQ(folder.waybill("3301880011"), built.waybill("3301880011"));
  EXPECT_EQ(folder.acceptances(), built.acceptances());
}

TEST(DataSetFiles, BrokenFileIsReportedByName) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  // The whole folder is copied first, so that the file broken below is the only difference from a
  // set that loads.
  for (const auto& entry : std::filesystem::directory_iterator(DataSet::sourceDirectory()))
    std::filesystem::copy(entry.path(), dir.path().toStdString() + "/" + entry.path().filename().string());
  // Opening the stream empties the copied file. The temporary stream closes at the end of this
  // statement, so the text is on disk before the folder is read.
  std::ofstream(dir.path().toStdString() + "/demands.json") << R"({"XQ1": [{"lrsj": 20261201}]})";
  try {
    DataSet::fromDirectory(dir.path().toStdString());
    FAIL() << "a number where a string belongs must be refused";
  } catch (const std::runtime_error& e) {
    // The message has to name both the file and the entry, so that someone editing the data can
    // find the mistake.
    EXPECT_NE(std::string(e.what()).find("demands.json"), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("XQ1"), std::string::npos) << e.what();
  }
  std::filesystem::remove(dir.path().toStdString() + "/cars.json");
  EXPECT_THROW(DataSet::fromDirectory(dir.path().toStdString()), std::runtime_error);
}
