#pragma once
// The stand-in's answers: waybills, demand numbers, delivery orders,
// acceptances, cars and containers, read from the JSON files of the data set.
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace standin {

class DataSet {
 public:
  // The data set compiled into the library (tools/standin/data/*.json).
  static DataSet embedded();
  // The same files read from another folder. Both throw std::runtime_error
  // naming the file and number when a file is missing or an answer has the
  // wrong shape.
  static DataSet fromDirectory(const std::string& dir);
  // The data set's folder in the source tree this library was built from.
  static std::string sourceDirectory();

  // Answers as compact JSON text; none for an unknown number.
  std::optional<std::string> waybill(const std::string& number) const;        // an object
  std::optional<std::string> demand(const std::string& number) const;         // an array
  std::optional<std::string> deliveries(const std::string& waybill) const;    // an array
  std::optional<std::string> acceptanceSteps(const std::string& number,
                                             const std::string& mobile) const;  // an array
  std::optional<std::string> car(const std::string& carNo) const;             // one record
  std::optional<std::string> container(const std::string& number) const;      // one record

  // The sample numbers, sorted.
  std::vector<std::string> waybillNumbers() const;
  std::vector<std::string> demandNumbers() const;
  std::vector<std::string> deliveryWaybillNumbers() const;
  std::vector<std::pair<std::string, std::string>> acceptances() const;  // number, mobile
  std::vector<std::string> carNumbers() const;
  std::vector<std::string> containerNumbers() const;

 private:
  using Table = std::map<std::string, std::string>;
  static DataSet fromFiles(const std::map<std::string, std::string>& files);
  static std::vector<std::string> keys(const Table& table);

  Table waybills_;
  Table demands_;
  Table deliveries_;
  Table acceptanceMobiles_;
  Table acceptanceSteps_;
  Table cars_;
  Table containers_;
};

}  // namespace standin
