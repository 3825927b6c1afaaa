#pragma once
// The shipping requests filed through the form endpoint while the stand-in
// runs: each gets a new acceptance number, which can then be followed with the
// mobile number it was filed with.
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace standin {

struct ShippingRequest {
  std::string name, mobile, goods, fromPlace, toPlace;
};

class AcceptanceBook {
 public:
  static constexpr std::size_t kMaxFilings = 5000;  // the oldest go first

  // Records the request and returns its new acceptance number.
  std::string file(const ShippingRequest& request);
  // The track of a filed request as a JSON array, when number and mobile match.
  std::optional<std::string> steps(const std::string& number, const std::string& mobile) const;

 private:
  struct Filing {
    ShippingRequest request;
    std::string filedAt;
  };
  mutable std::mutex mutex_;
  std::map<std::string, Filing> filings_;
  std::uint32_t counter_ = 8000;
};

}  // namespace standin
