#pragma once
// Why a request gave no usable answer: a transport failure (no answer, a
// time-out, a body over the size limit) or an answer that could not be read
// as the handler wanted it (not text in its charset, not JSON).
#include <string>

struct HttpError {
  int code = 0;
  std::string description;

  // The codes the client gives. Transport failures are negative.
  static constexpr int kTransportFailure = -1;     // any other transport failure
  static constexpr int kBadUrl = -1000;            // the URL string cannot be sent
  static constexpr int kTimedOut = -1001;          // no complete answer within the time-out
  static constexpr int kHostNotFound = -1003;      // the host name does not resolve
  static constexpr int kCannotConnect = -1004;     // connection refused
  static constexpr int kConnectionLost = -1005;    // closed or reset before the answer was complete
  static constexpr int kBodyTooLarge = -1103;      // the body is over the size limit
  static constexpr int kCannotDecodeText = -1016;  // the body is not text in its charset
  static constexpr int kNotJson = 3840;            // the body is not JSON
};
