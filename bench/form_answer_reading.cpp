// Reading the shipping-request form's answer when a hostile host shapes it
// to cost far more than its size: an attribute-list default copied into
// every element, an element with 100,000 attributes, an undeclared entity
// after a named external subset, and a default decoded again for every
// element; the two defaults again just under the form's size limit; and the
// most attributes that fit under it.
// Each is read through the form's own reading (acceptanceNumber) and set
// against a plain answer of the same size: the number, then blanks.
//
// Reported for each: the time of one reading and the most bytes libxml2
// held at once, each against the plain answer's. The goal for the four shapes
// at their full size and the two defaults under the limit: within 5 ms, and
// holding no more than 4 times the answer's size or than 1.5 times what the
// plain answer held. The most attributes that fit under the limit are what
// the limit leaves: reported, with no goal.
#include <benchmark/benchmark.h>

#include "figures_reporter.h"

#include <cstdio>
#include <string>
#include <vector>

#include "shipping/acceptance_number.h"
#include "support/hostile_xml.h"
#include "support/xml_memory_meter.h"

namespace {

using hostilexml::manyAttributes;
using hostilexml::repeated;

struct Shape {
  const char* name;
  std::string answer;
  bool hasGoal = true;
};

std::vector<Shape> shapes() {
  return {
      {"attribute_default_copied",
       "<!DOCTYPE string [<!ATTLIST a xmlns:p CDATA \"" + std::string(100000, 'u') + "\">]><string>" +
           repeated("<a/>", 10000) + "SL2612190055</string>"},
      {"attributes_100000", manyAttributes(1100000, "SL2612190066")},
      {"undeclared_entity_after_external_subset",
       "<!DOCTYPE string SYSTEM \"http://127.0.0.1:1/x.dtd\"><string>SL26&e;12190088</string>"},
      {"attribute_default_decoded",
       "<!DOCTYPE string [<!ATTLIST a d CDATA \"" + repeated("&amp;", 20000) + "\">]><string>" +
           repeated("<a/>", 10000) + "SL2612190077</string>"},
      // The two defaults again, just under the limit: the document type's
      // refusal, not the size, keeps them cheap.
      {"attribute_default_copied_under_the_limit",
       "<!DOCTYPE string [<!ATTLIST a xmlns:p CDATA \"" + std::string(40000, 'u') + "\">]><string>" +
           repeated("<a/>", 6000) + "SL2612190055</string>"},
      {"attribute_default_decoded_under_the_limit",
       "<!DOCTYPE string [<!ATTLIST a d CDATA \"" + repeated("&amp;", 8000) + "\">]><string>" +
           repeated("<a/>", 6000) + "SL2612190077</string>"},
      {"attributes_at_the_limit", manyAttributes(kMaxAnswerBytes, "SL2612190066"), false},
  };
}

// Times the reading; the most bytes held at once is taken from one reading
// under the meter, outside the timed loop.
void readAnswer(benchmark::State& state, const std::string& answer) {
  {
    XmlMemoryMeter meter;
    benchmark::DoNotOptimize(acceptanceNumber(answer));
    state.counters["peak_bytes"] = static_cast<double>(XmlMemoryMeter::peakBytes());
  }
  state.counters["answer_bytes"] = static_cast<double>(answer.size());
  for (auto _ : state) {
    auto number = acceptanceNumber(answer);
    benchmark::DoNotOptimize(number);
  }
}

}  // namespace

int main(int argc, char** argv) {
  const auto all = shapes();
  for (const auto& shape : all) {
    benchmark::RegisterBenchmark((std::string("hostile/") + shape.name).c_str(), readAnswer, shape.answer)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark((std::string("plain/") + shape.name).c_str(), readAnswer,
                                 hostilexml::paddedTo("<string>SL2612190099</string>", shape.answer.size()))
        ->Unit(benchmark::kMicrosecond);
  }
  return bench::runBenchmarks(argc, argv, [&all](const bench::Figures& f) {
    bool allInBounds = true;
    for (const auto& shape : all) {
      auto hostile = f.find(std::string("hostile/") + shape.name), plain = f.find(std::string("plain/") + shape.name);
      if (hostile == f.end() || plain == f.end()) continue;
      const double size = hostile->second.counters.at("answer_bytes");
      const double peak = hostile->second.counters.at("peak_bytes");
      const double plainPeak = plain->second.counters.at("peak_bytes");
      const double milliseconds = hostile->second.realTime / 1000.0;
      const bool inBounds = milliseconds <= 5.0 && (peak <= 4 * size || peak <= 1.5 * plainPeak);
      if (shape.hasGoal) allInBounds = allInBounds && inBounds;
      std::printf("%s, %.0f bytes: %.3f ms (%.2f times the plain answer); libxml2 held %.0f bytes at most "
                  "(%.2f times the answer; the plain answer: %.0f bytes)%s\n",
                  shape.name, size, milliseconds, hostile->second.realTime / plain->second.realTime, peak,
                  peak / size, plainPeak,
                  !shape.hasGoal ? ": left by the limit, no goal" : inBounds ? ": in bounds" : ": OUT OF BOUNDS");
    }
    std::printf("%s\n", allInBounds ? "every shape with a goal in bounds" : "a shape is out of bounds");
  });
}
