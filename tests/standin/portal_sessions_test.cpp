/*
 * Drives PortalSessions directly, without HTTP, through the life of a picture code. Each test
 * builds its own object, takes a code with issue and then spends it with check or reads it with
 * currentCode. The session id returned by the first issue links the calls: passing it back keeps
 * the session but replaces its code. Any check against a live code consumes it, whether the answer
 * is right or wrong, so the order of calls decides the verdict.
 */
#include "portal_sessions.h"

#include <gtest/gtest.h>

#include <set>

using standin::PortalSessions;
using Verdict = PortalSessions::Verdict;

TEST(PortalSessions, FirstImageOpensSessionAndLaterImagesKeepIt) {
  PortalSessions sessions(1);
  auto first = sessions.issue(std::nullopt);
  EXPECT_TRUE(first.newSession);
  EXPECT_EQ(first.sessionId.size(), 32u);
  EXPECT_EQ(first.code.size(), 4u);
  for (char c : first.code) EXPECT_NE(std::string(PortalSessions::kAlphabet).find(c), std::string::npos);

  auto second = sessions.issue(first.sessionId);
  EXPECT_FALSE(second.newSession);
  EXPECT_EQ(second.sessionId, first.sessionId);
  EXPECT_EQ(sessions.currentCode(first.sessionId), second.code);
  EXPECT_EQ(sessions.lastIssuedCode(), second.code);

  // An unknown cookie gets a session of its own.
  EXPECT_TRUE(sessions.issue(std::string("FORGED")).newSession);
}

TEST(PortalSessions, CodeIsGoodForOneQuery) {
  PortalSessions sessions(2);
  auto issued = sessions.issue(std::nullopt);
  EXPECT_EQ(sessions.check(issued.sessionId, issued.code), Verdict::Accepted);
  EXPECT_EQ(sessions.check(issued.sessionId, issued.code), Verdict::NoCode);
  EXPECT_EQ(sessions.currentCode(issued.sessionId), std::nullopt);
}

TEST(PortalSessions, WrongCodeUsesTheCodeUp) {
  PortalSessions sessions(3);
  auto issued = sessions.issue(std::nullopt);
  EXPECT_EQ(sessions.check(issued.sessionId, "????"), Verdict::WrongCode);
  EXPECT_EQ(sessions.check(issued.sessionId, issued.code), Verdict::NoCode);
}

TEST(PortalSessions, NewImageReplacesTheOldCode) {
  PortalSessions sessions(4);
  auto old = sessions.issue(std::nullopt);
  PortalSessions::Issued renewed;
  // Two codes in a row may be equal by chance, and the old one would then be accepted. Drawing
  // again until they differ makes the next check meaningful.
  do renewed = sessions.issue(old.sessionId);
  while (renewed.code == old.code);
  EXPECT_EQ(sessions.check(old.sessionId, old.code), Verdict::WrongCode);
  // The failed check above used the code up, so a fresh image is needed before a correct answer
  // can be accepted.
  renewed = sessions.issue(old.sessionId);
  EXPECT_EQ(sessions.check(old.sessionId, renewed.code), Verdict::Accepted);
}

TEST(PortalSessions, LetterCaseOfTypedCodeDoesNotMatter) {
  PortalSessions sessions(5);
  auto issued = sessions.issue(std::nullopt);
  std::string lower;
  for (char c : issued.code) lower.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
  EXPECT_EQ(sessions.check(issued.sessionId, lower), Verdict::Accepted);
}

TEST(PortalSessions, QueryWithoutSessionIsRefused) {
  PortalSessions sessions(6);
  EXPECT_EQ(sessions.check(std::nullopt, "ABCD"), Verdict::NoSession);
  EXPECT_EQ(sessions.check(std::string("unknown"), "ABCD"), Verdict::NoSession);
}

TEST(PortalSessions, OldestSessionsGoBeyondTheLimit) {
  PortalSessions sessions(7);
  auto first = sessions.issue(std::nullopt);
  auto second = sessions.issue(std::nullopt);
  sessions.issue(first.sessionId);  // first is now the more recently used
  // Two sessions exist already, so counting from 2 fills the store exactly to kMaxSessions without
  // pushing anything out.
  for (std::size_t i = 2; i < PortalSessions::kMaxSessions; ++i) sessions.issue(std::nullopt);
  sessions.issue(std::nullopt);  // one over the limit
  EXPECT_EQ(sessions.currentCode(second.sessionId), std::nullopt);
  EXPECT_NE(sessions.currentCode(first.sessionId), std::nullopt);
}
