// Reading the shipping-request form's answer when a hostile host shapes it
// to cost far more than its size: an attribute-list default copied into
// every element, an element with 100,000 attributes, an undeclared entity
// after a named external subset, and a default decoded again for every
// element; the two defaults again just under the form's size limit; and the
// most attributes that fit under it.
//
// The rows, each set against a plain answer of the same size (the number,
// then blanks) read the same way:
// - form/<shape>: the form's own reading (acceptanceNumber), as the app
//   reads the answer. For a shape over the size limit this measures only the
//   size check, which turns it away unread.
// - document/<shape>, for each shape over the limit: the same bytes at their
//   full size through the document reader itself (XmlDocument::parse), past
//   the size check, so that what the document reader does with them is
//   measured: a document type refused at its declaration, and a hundred
//   thousand attributes read.
//
// Reported for each row: the time of one reading and the most bytes libxml2
// held at once, each against the plain answer's. The goal for each row:
// within 5 ms, and holding no more than 4 times the answer's size or than 1.5
// times what the plain answer held. Two rows have no goal and are only
// reported: the form's reading of the most attributes that fit under the
// limit, which is what the limit leaves, and the document reader's reading
// of the hundred thousand attributes, which is what the limit keeps away
// (seconds for one reading: libxml2 checks each attribute against the
// others).
#include <benchmark/benchmark.h>

#include "figures_reporter.h"

#include <cstdio>
#include <string>
#include <vector>

#include "platform/net/xml_document.h"
#include "shipping/acceptance_number.h"
#include "support/hostile_xml.h"
#include "support/xml_memory_meter.h"

namespace {

using hostilexml::manyAttributes;
using hostilexml::repeated;

struct Shape {
  const char* name;
  std::string answer;
  bool hasGoal = true;  // in the form's reading
  bool hasDocumentGoal = true;  // in the document reader's, when over the limit
};

std::vector<Shape> shapes() {
  return {
      {"attribute_default_copied",
       "<!DOCTYPE string [<!ATTLIST a xmlns:p CDATA \"" + std::string(100000, 'u') + "\">]><string>" +
           repeated("<a/>", 10000) + "SL2612190055</string>"},
      {"attributes_100000", manyAttributes(1100000, "SL2612190066"), true, false},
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

// The two ways of reading an answer that the rows time.
HttpResult<std::string> formReading(const std::string& answer) { return acceptanceNumber(answer); }
bool documentReading(const std::string& answer) { return XmlDocument::parse(answer).isSuccess(); }

// Times the reading; the most bytes held at once is taken from one reading
// under the meter, outside the timed loop.
template <typename Read>
void timeReading(benchmark::State& state, const std::string& answer, Read read) {
  {
    XmlMemoryMeter meter;
    benchmark::DoNotOptimize(read(answer));
    state.counters["peak_bytes"] = static_cast<double>(XmlMemoryMeter::peakBytes());
  }
  state.counters["answer_bytes"] = static_cast<double>(answer.size());
  for (auto _ : state) {
    auto result = read(answer);
    benchmark::DoNotOptimize(result);
  }
}

// A hostile row and its plain row, read the same way.
template <typename Read>
void registerPair(const std::string& reader, const Shape& shape, Read read) {
  const std::string plain = hostilexml::paddedTo("<string>SL2612190099</string>", shape.answer.size());
  benchmark::RegisterBenchmark((reader + "/" + shape.name).c_str(),
                               [answer = shape.answer, read](benchmark::State& state) { timeReading(state, answer, read); })
      ->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark((reader + "_plain/" + shape.name).c_str(),
                               [plain, read](benchmark::State& state) { timeReading(state, plain, read); })
      ->Unit(benchmark::kMicrosecond);
}

// Prints one hostile row against its plain row; whether it is in bounds.
bool report(const bench::Figures& f, const std::string& reader, const Shape& shape, bool hasGoal) {
  auto hostile = f.find(reader + "/" + shape.name), plain = f.find(reader + "_plain/" + shape.name);
  if (hostile == f.end() || plain == f.end()) return true;
  const double size = hostile->second.counters.at("answer_bytes");
  const double peak = hostile->second.counters.at("peak_bytes");
  const double plainPeak = plain->second.counters.at("peak_bytes");
  const double milliseconds = hostile->second.realTime / 1000.0;
  const bool inBounds = milliseconds <= 5.0 && (peak <= 4 * size || peak <= 1.5 * plainPeak);
  std::printf("%s/%s, %.0f bytes: %.3f ms (%.2f times the plain answer); libxml2 held %.0f bytes at most "
              "(%.2f times the answer; the plain answer: %.0f bytes)%s\n",
              reader.c_str(), shape.name, size, milliseconds, hostile->second.realTime / plain->second.realTime, peak,
              peak / size, plainPeak, !hasGoal ? ": no goal" : inBounds ? ": in bounds" : ": OUT OF BOUNDS");
  return !hasGoal || inBounds;
}

}  // namespace

int main(int argc, char** argv) {
  const auto all = shapes();
  for (const auto& shape : all) {
    registerPair("form", shape, formReading);
    if (shape.answer.size() > kMaxAnswerBytes) registerPair("document", shape, documentReading);
  }
  return bench::runBenchmarks(argc, argv, [&all](const bench::Figures& f) {
    bool allInBounds = true;
    for (const auto& shape : all) {
      allInBounds = report(f, "form", shape, shape.hasGoal) && allInBounds;
      allInBounds = report(f, "document", shape, shape.hasDocumentGoal) && allInBounds;
    }
    std::printf("%s\n", allInBounds ? "every row with a goal in bounds" : "a row is out of bounds");
  });
}
