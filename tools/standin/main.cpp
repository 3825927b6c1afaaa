// The stand-in hosts as a program: serves the freight service (JSON queries,
// pages and form endpoint), the freight portal and the price-query site on
// loopback until SIGINT or SIGTERM.
#include <pthread.h>
#include <signal.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <optional>
#include <string>

#include "standin.h"

namespace {

const char* const kUsage =
    "usage: standin [--bind ADDR] [--json-port N] [--page-port N] [--portal-port N]\n"
    "               [--price-port N] [--data DIR] [--access-code CODE]\n"
    "Ports default to 18080, 18081, 18082 and 18083 on 127.0.0.1; port 0 picks a free one.\n"
    "--data reads the data set from DIR instead of the one built in. The form's access\n"
    "code can also come from the environment variable STANDIN_ACCESS_CODE.\n";

// Exits with status 2, while a failed server start returns 1. Since it does not return, callers
// need no error path after it.
[[noreturn]] void usageError(const std::string& message) {
  std::cerr << "standin: " << message << "\n" << kUsage;
  std::exit(2);
}

int parsePort(const std::string& flag, const std::string& text) {
  std::size_t used = 0;
  int port = -1;
  try {
    port = std::stoi(text, &used);
  } catch (const std::exception&) {
  }
  // port is still -1 when stoi throws, which also catches empty text, where used equals the size.
  // Comparing used with the size refuses trailing characters: "80x" stops at 2 of 3.
  if (used != text.size() || port < 0 || port > 65535) usageError(flag + " needs a port number from 0 to 65535");
  return port;
}

// Later sources overwrite earlier ones: defaults, then the environment, then the flags from left
// to right, so the last of a repeated flag counts.
standin::Options parseArguments(int argc, char** argv) {
  standin::Options options;
  options.jsonPort = standin::kDefaultJsonPort;
  options.pagePort = standin::kDefaultPagePort;
  options.portalPort = standin::kDefaultPortalPort;
  options.pricePort = standin::kDefaultPricePort;
  if (const char* code = std::getenv("STANDIN_ACCESS_CODE"); code && *code) options.accessCode = code;

  for (int i = 1; i < argc; ++i) {
    std::string flag = argv[i];
    std::optional<std::string> value;
    // Only the first "=" splits, so "--data=a=b" gives the value "a=b".
    if (auto eq = flag.find('='); flag.rfind("--", 0) == 0 && eq != std::string::npos) {
      value = flag.substr(eq + 1);
      flag = flag.substr(0, eq);
    }
    if (flag == "--help" || flag == "-h") {
      std::cout << kUsage;
      std::exit(0);
    }
    if (!value) {
      if (i + 1 >= argc) usageError("unknown option or missing value: " + flag);
      // The next argument is taken whatever it looks like: "--bind --data" makes "--data" the
      // address. The extra step keeps the loop from reading it as a flag.
      value = argv[++i];
    }
    if (flag == "--bind") options.bind = *value;
    else if (flag == "--json-port") options.jsonPort = parsePort(flag, *value);
    else if (flag == "--page-port") options.pagePort = parsePort(flag, *value);
    else if (flag == "--portal-port") options.portalPort = parsePort(flag, *value);
    else if (flag == "--price-port") options.pricePort = parsePort(flag, *value);
    else if (flag == "--data") options.dataDir = *value;
    else if (flag == "--access-code") options.accessCode = *value;
    else usageError("unknown option: " + flag);
  }
  if (options.bind.empty()) usageError("--bind needs an address");
  if (options.accessCode.empty()) usageError("the access code must not be empty");
  return options;
}

std::string address(const std::string& host, int port) {
  bool ipv6 = host.find(':') != std::string::npos;
  return "http://" + (ipv6 ? "[" + host + "]" : host) + ":" + std::to_string(port);
}

}  // namespace

int main(int argc, char** argv) {
  standin::Options options = parseArguments(argc, argv);

  // The signals are taken by sigwait below; the server threads inherit the mask.
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGTERM);
  // Must come before Server::start, because a thread gets its mask when it is created. A signal
  // that arrives during startup stays pending until sigwait takes it.
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);
  // Writing to a connection the client has closed then fails with an error instead of ending the
  // process.
  signal(SIGPIPE, SIG_IGN);

  std::unique_ptr<standin::Server> server;
  try {
    server = standin::Server::start(options);
  } catch (const std::exception& e) {
    std::cerr << "standin: " << e.what() << "\n";
    return 1;
  }
  // The ports are read back from the server because an option of 0 does not tell which port was
  // picked. The flush at the end shows the addresses at once, even through a pipe.
  std::cout << "freight service (JSON)   " << address(options.bind, server->jsonPort()) << "\n"
            << "freight service (pages)  " << address(options.bind, server->pagePort()) << "\n"
            << "freight portal           " << address(options.bind, server->portalPort()) << "\n"
            << "price-query site         " << address(options.bind, server->pricePort()) << std::endl;

  int received = 0;
  sigwait(&signals, &received);
  server->stop();
  std::cout << "standin: stopped" << std::endl;
  return 0;
}
