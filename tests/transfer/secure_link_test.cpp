// Two copies with the secure link on loopback: pairing, what the wire shows, the refusal of a
// copy with another certificate and of a paired peer gone plain, a plain peer served as before,
// resume, skip, the hash check and the per-file outcome.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <cstring>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "platform/paths.h"
#include "tests/recording_events.h"
#include "tests/temp_dir.h"
#include "tests/transfer/listener.h"
#include "tests/transfer/send_fixture.h"
#include "tests/transfer/secure_copies.h"
#include "tests/wait.h"
#include "transfer/receiver.h"
#include "transfer/secure/link.h"
#include "platform/content_hash.h"
#include "platform/tls.h"
#include "transfer/secure/identity.h"
#include "transfer/secure/link_frames.h"
#include "transfer/secure/offer.h"
#include "transfer/secure/pairing.h"
#include "transfer/message_writer.h"
#include "transfer/sender.h"

namespace {

namespace fs = std::filesystem;
using namespace hptest::secure;
using transfer::TransferEnd;
using transfer::TransferReason;

// Returns when the asking side is finished; the asked receiver answers on a thread of its own and
// may pin a moment later. Both sides say yes unless a test changes pairingAnswer.
bool Pair(Copy& asking, Copy& asked) {
  const transfer::secure::PairingOutcome outcome = transfer::secure::PairWith(
      *asking.link, asking.events, "127.0.0.1", asked.receiver->port(), Short());
  return outcome.end == transfer::secure::PairingEnd::kPaired;
}

TEST(SecureLinkTest, EachCopyKeepsItsKeyPairOwnerOnly) {
  Copy a;
  ASSERT_TRUE(a.link->Ready());
  for (const char* name : {"link-key.pem", "link-certificate.pem"}) {
    // A missing file fails here as well: fs::status then gives perms::unknown, which has the group
    // and other bits set. Mode 0600 leaves nothing under the mask, 0640 leaves 0040.
    const fs::perms perms = fs::status(a.dir.path() / "data" / name).permissions();
    EXPECT_EQ(perms & (fs::perms::group_all | fs::perms::others_all), fs::perms::none) << name;
  }
  // The same pair serves the next start.
  const SecureLink again(transfer::secure::LinkOptions{(a.dir.path() / "data").string(), "x"});
  // The second link has another name but the same data folder, so an equal fingerprint shows that
  // the stored pair was loaded, not made anew.
  EXPECT_EQ(again.Fingerprint(), a.link->Fingerprint());
}

TEST(SecureLinkTest, PairingShowsTheSameCodeOnBothSidesAndPinsBoth) {
  Copy a(true, "alpha"), b(true, "beta");
  ASSERT_TRUE(Pair(a, b));
  // The asked side pins its peer on its own thread, as the answers cross.
  ASSERT_TRUE(WaitFor([&] { return b.link->trust().ByName("alpha").has_value(); }));
  ASSERT_EQ(a.events.codes().size(), 1u);
  ASSERT_EQ(b.events.codes().size(), 1u);
  EXPECT_EQ(a.events.codes()[0], b.events.codes()[0]);
  EXPECT_EQ(a.events.codes()[0].size(), 6u);
  ASSERT_TRUE(a.link->trust().ByName("beta"));
  // Each side files the other under the name that peer was given in its LinkOptions, with the
  // other's own fingerprint.
  EXPECT_EQ(a.link->trust().ByName("beta")->fingerprint, b.link->Fingerprint());
  ASSERT_TRUE(b.link->trust().ByName("alpha"));
  EXPECT_EQ(b.link->trust().ByName("alpha")->fingerprint, a.link->Fingerprint());
}

TEST(SecureLinkTest, PairingThatOneSideDeclinesPinsNobody) {
  Copy a(true, "alpha"), b(true, "beta");
  // a still answers yes, so this checks that one yes is not enough to pin on either side.
  b.events.pairingAnswer = false;
  EXPECT_FALSE(Pair(a, b));
  EXPECT_TRUE(a.link->trust().List().empty());
  EXPECT_TRUE(b.link->trust().List().empty());
}

TEST(SecureLinkTest, APairedTransferShowsNoNameOrContentOnTheWire) {
  Copy a(true, "alpha"), b(true, "beta");
  ASSERT_TRUE(Pair(a, b));
  hptest::TempDir source;
  const std::string content = "the quick brown fox jumps over the lazy dog " + std::string(5000, 'q');
  WriteFile(source.path() / "Holidays" / "secret-name.txt", content);
  Relay relay(b.receiver->port());
  const auto send = SendFrom(a, relay.port(), {source.path() / "Holidays"});
  ASSERT_EQ(send->outcome()->end, TransferEnd::kComplete) << a.events.status();
  EXPECT_TRUE(send->outcome()->link.secure);
  EXPECT_EQ(send->outcome()->link.peerName, "beta");
  EXPECT_EQ(ReadFile(b.store() / "Holidays" / "secret-name.txt"), content);
  // These are a's bytes toward b; the answers from b are forwarded but not kept.
  const std::string wire = relay.forward();
  EXPECT_EQ(wire.find("secret-name"), std::string::npos);
  EXPECT_EQ(wire.find("Holidays"), std::string::npos);
  EXPECT_EQ(wire.find("quick brown"), std::string::npos);
  // Only the offer travels in the clear.
  EXPECT_EQ(wire.rfind("Version:3.0\nTotal:", 0), 0u);
  ASSERT_FALSE(b.events.links().empty());
  EXPECT_TRUE(b.events.links().back().secure);
  EXPECT_EQ(b.events.links().back().peerName, "alpha");
}

TEST(SecureLinkTest, ACopyWithAnotherCertificateWherePairedPeerStoodIsRefused) {
  // The intruder takes the name beta too, but its own data folder gives it a key pair of its own,
  // so the fingerprint is what tells it from b.
  Copy a(true, "alpha"), b(true, "beta"), intruder(true, "beta");
  ASSERT_TRUE(Pair(a, b));
  hptest::TempDir source;
  WriteFile(source.path() / "f.txt", "data");
  // On loopback every copy stands at 127.0.0.1, where a has paired beta.
  const auto send = SendFrom(a, intruder.receiver->port(), {source.path() / "f.txt"});
  EXPECT_EQ(send->outcome()->end, TransferEnd::kFailed);
  EXPECT_EQ(send->outcome()->reason, TransferReason::kPeerMismatch);
  ASSERT_FALSE(a.events.errors().empty());
  EXPECT_NE(a.events.errors().back().find("beta"), std::string::npos);
  EXPECT_FALSE(fs::exists(intruder.store() / "f.txt"));
}

TEST(SecureLinkTest, APairedPeerThatAnswersOnlyPlainIsRefused) {
  Copy a(true, "alpha"), b(true, "beta"), plain(false);
  ASSERT_TRUE(Pair(a, b));
  hptest::TempDir source;
  WriteFile(source.path() / "f.txt", "data");
  // The plain copy stands at beta's address, and a's pin for beta turns a missing answer to the
  // offer into a refusal instead of a plain transfer.
  const auto send = SendFrom(a, plain.receiver->port(), {source.path() / "f.txt"});
  EXPECT_EQ(send->outcome()->reason, TransferReason::kPeerDowngraded);
  ASSERT_FALSE(a.events.errors().empty());
  EXPECT_NE(a.events.errors().back().find("beta"), std::string::npos);
  // Unpaired, the same peer is served plain.
  ASSERT_TRUE(WaitFor([&] { return plain.events.ended() == 1; }));
  ASSERT_TRUE(a.link->trust().Remove("beta"));
  const auto again = SendFrom(a, plain.receiver->port(), {source.path() / "f.txt"});
  EXPECT_EQ(again->outcome()->end, TransferEnd::kComplete);
  EXPECT_FALSE(again->outcome()->link.secure);
}

TEST(SecureLinkTest, APlainPeerIsServedAsBeforeAndOnlyTheFirstContactWaits) {
  Copy a, plain(false);
  hptest::TempDir source;
  const std::string content = Pseudorandom(300000, 7);
  WriteFile(source.path() / "dir" / "one.bin", content);
  WriteFile(source.path() / "dir" / "sub" / "two.txt", "two");
  // Round 0 makes the offer and finds a peer without the link; round 1 goes out when a already
  // knows that.
  for (int round = 0; round < 2; ++round) {
    const auto started = std::chrono::steady_clock::now();
    const auto send = SendFrom(a, plain.receiver->port(), {source.path() / "dir"});
    const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now() - started);
    ASSERT_EQ(send->outcome()->end, TransferEnd::kComplete) << a.events.status();
    EXPECT_FALSE(send->outcome()->link.secure);
    // The receiver reports its end on its own thread, perhaps after SendFrom has returned; the
    // next round needs it to be free again.
    ASSERT_TRUE(WaitFor([&] { return plain.events.ended() == static_cast<std::size_t>(round + 1); }));
    EXPECT_EQ(plain.events.lastEnd().outcome.end, TransferEnd::kComplete);
    // Measured, not judged: the first contact includes the wait for an answer.
    RecordProperty(round == 0 ? "first_contact_ms" : "later_contact_ms",
                   static_cast<int>(took.count()));
    std::printf("plain peer, %s contact: %lld ms\n", round == 0 ? "first" : "later",
                static_cast<long long>(took.count()));
  }
  EXPECT_EQ(ReadFile(plain.store() / "dir" / "one.bin"), content);
  EXPECT_EQ(ReadFile(plain.store() / "dir" / "sub" / "two.txt"), "two");
}

// What a plain peer reads, byte for byte: on first contact the plain stream with one opening-
// header line more and the header closed by its own empty line; after that, the plain stream.
TEST(SecureLinkTest, APlainPeerReadsThePlainStreamWithOnlyTheOfferAdded) {
  Copy a, reference(false);
  hptest::TempDir source;
  WriteFile(source.path() / "dir" / "x.txt", "x content");
  WriteFile(source.path() / "dir" / "y" / "z.bin", Pseudorandom(70000, 2));
  std::string streams[3];
  for (int i = 0; i < 3; ++i) {
    hptest::TestPeer peer(hptest::TestPeer::Mode::kRaw);
    // Stream 0 comes from a copy without the link, stream 1 from a's first contact with a plain
    // peer, stream 2 from its next one.
    Copy& from = i == 0 ? reference : a;
    ASSERT_EQ(SendFrom(from, peer.port(), {source.path() / "dir"})->outcome()->end,
              TransferEnd::kComplete);
    ASSERT_TRUE(peer.Finish());
    streams[i] = peer.rawText();
  }
  // The total is the two bodies: 9 bytes of "x content" and 70000 of z.bin.
  const std::string opening = transfer::OpeningHeaderText(70009);
  ASSERT_EQ(streams[0].rfind(opening, 0), 0u);
  // The offer goes in right after the opening text; whatever follows in the plain stream, from
  // offset opening.size(), must come unchanged after it.
  EXPECT_EQ(streams[1], opening + "\nHalcyonLink:1\n\n" + streams[0].substr(opening.size()));
  EXPECT_EQ(streams[2], streams[0]);
}

TEST(SecureLinkTest, ACopyReceivesFromAPlainSenderAsBefore) {
  Copy plainSender(false), b;
  hptest::TempDir source;
  WriteFile(source.path() / "p.txt", "plain");
  const auto send = SendFrom(plainSender, b.receiver->port(), {source.path() / "p.txt"});
  EXPECT_EQ(send->outcome()->end, TransferEnd::kComplete);
  EXPECT_EQ(ReadFile(b.store() / "p.txt"), "plain");
}

TEST(SecureLinkTest, SecurePeersOnlyRefusesAPlainPeerBothWays) {
  Copy a, plain(false);
  a.link->SetSecureOnly(true);
  hptest::TempDir source;
  WriteFile(source.path() / "f.txt", "data");
  const auto out = SendFrom(a, plain.receiver->port(), {source.path() / "f.txt"});
  EXPECT_EQ(out->outcome()->reason, TransferReason::kPlainRefused);
  const auto in = SendFrom(plain, a.receiver->port(), {source.path() / "f.txt"});
  // The plain sender's reason is left open; the exact one is checked at a, which made the refusal.
  EXPECT_NE(in->outcome()->end, TransferEnd::kComplete);
  // a's own send ended first.
  ASSERT_TRUE(WaitFor([&] { return a.events.ended() == 2; }));
  EXPECT_EQ(a.events.lastEnd().side, transfer::Side::kReceive);
  EXPECT_EQ(a.events.lastEnd().outcome.reason, TransferReason::kPlainRefused);
  EXPECT_FALSE(fs::exists(a.store() / "f.txt"));
}

TEST(SecureLinkTest, TheSenderHearsThatTheReceiverDeclined) {
  Copy a, b;
  b.events.SetConsent(true, false);
  hptest::TempDir source;
  WriteFile(source.path() / "f.txt", "data");
  const auto send = SendFrom(a, b.receiver->port(), {source.path() / "f.txt"});
  EXPECT_EQ(send->outcome()->reason, TransferReason::kPeerDeclined);
  ASSERT_FALSE(a.events.errors().empty());
  // a and b are not paired, and the message names b by its address.
  EXPECT_EQ(a.events.errors().back(), "Declined by 127.0.0.1.");
}

TEST(SecureLinkTest, ACutTransferResumesWithOnlyTheMissingPart) {
  Copy a, b;
  hptest::TempDir source;
  // 64 MiB, 67,108,864 bytes, so that plenty is still to come when the stop falls at half.
  constexpr std::size_t kSize = 64u << 20;
  const std::string content = Pseudorandom(kSize, 11);
  WriteFile(source.path() / "big.bin", content);
  std::atomic<bool> cut{false};
  b.events.onProgress = [&](int percent) {
    // Progress may keep coming after 50, so exchange lets the stop through once: the first call
    // finds false and stores true, later ones find true.
    if (percent >= 50 && !cut.exchange(true)) b.receiver->StopTransfer();
  };
  const auto first = SendFrom(a, b.receiver->port(), {source.path() / "big.bin"});
  EXPECT_NE(first->outcome()->end, TransferEnd::kComplete);
  ASSERT_TRUE(WaitFor([&] { return b.events.ended() == 1; }));
  ASSERT_TRUE(fs::exists(b.store() / "big.bin.part"));
  // b has reported its end, so the part no longer grows and the hook can be cleared without a
  // thread calling it.
  const std::int64_t kept = static_cast<std::int64_t>(fs::file_size(b.store() / "big.bin.part"));
  ASSERT_GT(kept, 0);
  b.events.onProgress = nullptr;
  const auto second = SendFrom(a, b.receiver->port(), {source.path() / "big.bin"});
  ASSERT_EQ(second->outcome()->end, TransferEnd::kComplete) << a.events.status();
  // If b kept 40,000,000 bytes, the second send must carry 67,108,864 - 40,000,000 = 27,108,864.
  EXPECT_EQ(second->tally().bodyBytesSent, static_cast<std::int64_t>(kSize) - kept);
  EXPECT_EQ(ReadFile(b.store() / "big.bin"), content);
  EXPECT_FALSE(fs::exists(b.store() / "big.bin.part"));
}

TEST(SecureLinkTest, AResendOfFilesAlreadyThereMovesNoBodyBytes) {
  Copy a, b;
  hptest::TempDir source;
  for (int i = 0; i < 1000; ++i)
    WriteFile(source.path() / "many" / ("f" + std::to_string(i)), "content " + std::to_string(i));
  const auto first = SendFrom(a, b.receiver->port(), {source.path() / "many"});
  ASSERT_EQ(first->outcome()->end, TransferEnd::kComplete);
  EXPECT_GT(first->tally().bodyBytesSent, 0);
  const auto second = SendFrom(a, b.receiver->port(), {source.path() / "many"});
  ASSERT_EQ(second->outcome()->end, TransferEnd::kComplete) << a.events.status();
  EXPECT_EQ(second->tally().bodyBytesSent, 0);
  // Files the receiver already holds count in the tally though no body was sent for them.
  EXPECT_EQ(second->tally().files, 1000);
}

// The receiver makes the folders it lacks as the offer comes and looks for held files only in
// those it found: files in folders already there are held, those in new folders (at any depth,
// below an old one too) are sent.
TEST(SecureLinkTest, AResendIntoOldAndNewFoldersSendsOnlyWhatTheNewOnesLack) {
  Copy a, b;
  hptest::TempDir source;
  const fs::path tree = source.path() / "tree";
  WriteFile(tree / "old" / "kept.txt", "kept");
  WriteFile(tree / "old" / "inner" / "also.txt", "also kept");
  const auto first = SendFrom(a, b.receiver->port(), {tree});
  ASSERT_EQ(first->outcome()->end, TransferEnd::kComplete) << a.events.status();
  const std::string fresh = "fresh in a new folder";
  const std::string deeper = "fresh below an old folder";
  // new, a and b are all missing at the receiver; in the next line old/inner is there and deeper
  // is not.
  WriteFile(tree / "new" / "a" / "b" / "fresh.txt", fresh);
  WriteFile(tree / "old" / "inner" / "deeper" / "fresh.txt", deeper);
  const auto second = SendFrom(a, b.receiver->port(), {tree});
  ASSERT_EQ(second->outcome()->end, TransferEnd::kComplete) << a.events.status();
  // 21 + 25 = 46 bytes: the 4 of kept.txt and 9 of also.txt must not be sent again.
  EXPECT_EQ(second->tally().bodyBytesSent, static_cast<std::int64_t>(fresh.size() + deeper.size()));
  EXPECT_EQ(second->tally().files, 4);
  EXPECT_EQ(ReadFile(b.store() / "tree" / "new" / "a" / "b" / "fresh.txt"), fresh);
  EXPECT_EQ(ReadFile(b.store() / "tree" / "old" / "inner" / "deeper" / "fresh.txt"), deeper);
  EXPECT_EQ(ReadFile(b.store() / "tree" / "old" / "inner" / "also.txt"), "also kept");
}

TEST(SecureLinkTest, AChangedByteInAHeldPartIsCaughtAndTheFileSentWhole) {
  Copy a, b;
  hptest::TempDir source;
  const std::string content = Pseudorandom(1 << 20, 3);
  WriteFile(source.path() / "r.bin", content);
  std::string part = content.substr(0, 500000);
  // One bit changes and the length stays 500000, so size alone cannot show the damage; the hash
  // has to.
  part[1234] ^= 0x40;
  WriteFile(b.store() / "r.bin.part", part);
  const auto send = SendFrom(a, b.receiver->port(), {source.path() / "r.bin"});
  ASSERT_EQ(send->outcome()->end, TransferEnd::kComplete);
  // A resume would have sent 1,048,576 - 500,000 = 548,576 bytes; the full count shows the held
  // part was dropped.
  EXPECT_EQ(send->tally().bodyBytesSent, static_cast<std::int64_t>(content.size()));
  EXPECT_EQ(ReadFile(b.store() / "r.bin"), content);
}

TEST(SecureLinkTest, TheOutcomeListsExactlyTheFilesThatDidNotArrive) {
  Copy a, b;
  hptest::TempDir source;
  // Small bodies go to the writers whole, large ones in pieces; both kinds fail alike.
  const std::string large = Pseudorandom(300 * 1024, 5);
  for (const char* name : {"a.txt", "b.txt", "c.txt"}) WriteFile(source.path() / "set" / name, name);
  for (const char* name : {"d.bin", "e.bin"}) WriteFile(source.path() / "set" / name, large);
  // Folders hold b.txt's and e.bin's names at the receiver: those files cannot take them.
  fs::create_directories(b.store() / "set" / "b.txt" / "inside");
  fs::create_directories(b.store() / "set" / "e.bin" / "inside");
  const auto send = SendFrom(a, b.receiver->port(), {source.path() / "set"});
  EXPECT_EQ(send->outcome()->end, TransferEnd::kPartial);
  std::vector<std::string> notArrived = send->outcome()->notArrived;
  // Sorted because the test does not depend on the order in which failures are noted.
  std::sort(notArrived.begin(), notArrived.end());
  // Paths start with the name of the folder that was sent, and have / between the parts.
  EXPECT_EQ(notArrived, (std::vector<std::string>{"set/b.txt", "set/e.bin"}));
  EXPECT_EQ(send->tally().files, 3);

  EXPECT_EQ(ReadFile(b.store() / "set" / "a.txt"), "a.txt");
  EXPECT_EQ(ReadFile(b.store() / "set" / "c.txt"), "c.txt");
  EXPECT_EQ(ReadFile(b.store() / "set" / "d.bin"), large);
}

// A sender that lies about a file's hash, written frame by frame, which waits for each
// acknowledgement before it goes on: the receiver keeps the file as NAME.part, says so in its
// acknowledgement, and does not call the transfer complete. A small body is stored whole by a
// writer, a large one in pieces and hashed there.
TEST(SecureLinkTest, ALyingSendersHashKeepsTheFileAsAPart) {
  for (const std::size_t size : {std::size_t{3}, std::size_t{200 * 1024}}) {
    SCOPED_TRACE(size);
    // New copies for each size, so b starts with an empty store and a count of zero ended
    // transfers; from liar only the identity is used.
    Copy b, liar;
    using namespace transfer::secure;
    // The local name hides the function in its own initialiser, so the call needs the ::.
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(b.receiver->port());
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    const std::string offer = OfferingOpeningHeader(static_cast<std::int64_t>(size));
    ASSERT_EQ(send(socket, offer.data(), offer.size(), MSG_NOSIGNAL),
              static_cast<ssize_t>(offer.size()));
    char answer[8];
    // Reads just the eight bytes of the answer, waiting for them all, since the TLS handshake
    // starts next on this same socket.
    ASSERT_EQ(recv(socket, answer, sizeof answer, MSG_WAITALL), 8);
    ASSERT_EQ(std::string(answer, 8), kOfferAnswer);
    auto tls = platform::TlsSession::Handshake(socket, platform::TlsSession::Role::kClient,
                                               liar.link->identity().tls(), false);
    ASSERT_TRUE(tls);
    FrameChannel channel(*tls);
    Frame type;
    std::string payload;
    ASSERT_TRUE(channel.Send(Frame::kHello, PayloadWriter().U8(1).Text("liar").bytes()));
    ASSERT_TRUE(channel.Receive(type, payload));
    // Kind 1 marks a file; size, folder and name follow, the order in which the fake receiver in
    // the next test reads them.
    ASSERT_TRUE(channel.Send(
        Frame::kEntry, PayloadWriter().U8(1).U64(size).Text("/").Text("x.txt").bytes()));
    ASSERT_TRUE(channel.Send(Frame::kOfferEnd, PayloadWriter().U64(size).U32(1).bytes()));
    ASSERT_TRUE(channel.Receive(type, payload));
    ASSERT_EQ(type, Frame::kAnswer);
    // Takes in all that b says about held files up to the closing frame; its store is empty, so
    // nothing there alters what is sent.
    do ASSERT_TRUE(channel.Receive(type, payload));
    while (type != Frame::kHoldsEnd);
    // Pseudorandom fills no partial group of eight, so at size 3 it would give zeros; the
    // replacement makes the small body "abc".
    const std::string body = Pseudorandom(size, 9).replace(0, 3, "abc");
    std::string other = body;
    // Flips the lowest bit of the last byte: "abc" becomes "abb". The digest sent is thus a real
    // one of the right form, and only comparing it with the body shows the lie.
    other[size - 1] ^= 1;
    platform::ContentHash otherHash;
    otherHash.Update(other.data(), other.size());
    // The file is named by its index in the offer, 0, and the last number is the body length; the
    // bytes follow raw, outside any frame.
    ASSERT_TRUE(channel.Send(Frame::kFile, PayloadWriter().U32(0).U64(0).U64(size).bytes()));
    ASSERT_TRUE(channel.WriteRaw(body.data(), body.size()));
    ASSERT_TRUE(channel.Send(Frame::kFileEnd, PayloadWriter().Text(otherHash.Digest()).bytes()));
    ASSERT_TRUE(channel.Receive(type, payload));
    ASSERT_EQ(type, Frame::kAck);
    PayloadReader ack(payload);
    EXPECT_EQ(ack.U32(), 0u);
    EXPECT_EQ(ack.U8(), static_cast<std::uint8_t>(AckStatus::kMismatch));
    ASSERT_TRUE(channel.Send(Frame::kDone) && channel.Flush());
    ASSERT_TRUE(channel.Receive(type, payload));
    EXPECT_EQ(type, Frame::kSummary);
    tls->Close();
    close(socket);
    ASSERT_TRUE(WaitFor([&] { return b.events.ended() == 1; }));
    EXPECT_EQ(b.events.lastEnd().outcome.reason, TransferReason::kNotVerified);
    EXPECT_FALSE(fs::exists(b.store() / "x.txt"));
    // The part holds the bytes that came, not those the false hash was made from.
    EXPECT_EQ(ReadFile(b.store() / "x.txt.part"), body);
  }
}

// A receiver, written frame by frame, that takes every file and then acknowledges them in the
// reverse order, one of them as not matching its hash: the sender's outcome names that file and
// only it.
TEST(SecureLinkTest, AcknowledgementsInAnotherOrderStillNameExactlyTheFileThatFailed) {
  // fake lends its identity to the hand-written receiver; its own receiver is not started, and the
  // Listener takes the connection.
  Copy a, fake(true, "fake", false);
  using namespace transfer::secure;
  hptest::TempDir source;
  // The empty c.bin has no body bytes but still takes an index and an acknowledgement.
  const std::vector<std::pair<std::string, std::size_t>> files = {
      {"a.bin", 10}, {"b.bin", 300 * 1024}, {"c.bin", 0}, {"d.bin", 70 * 1024}, {"e.bin", 1024}};
  for (const auto& [name, size] : files)
    WriteFile(source.path() / "set" / name, Pseudorandom(size, static_cast<unsigned>(size)));
  hptest::Listener listener;
  ASSERT_TRUE(listener.ok());
  std::vector<std::string> offered;  // file names by index, as the offer gave them
  std::string failure;
  std::thread receiving([&] {
    // An ASSERT here would leave just this lambda, so the thread notes the reason and the test
    // checks it after the join.
    const auto fail = [&](const std::string& why) { failure = why; };
    const int socket = listener.Accept();
    if (socket < 0) return fail("no connection");
    std::string opening;
    char c;
    // Read one byte at a time up to the empty line: a larger read could swallow the first bytes of
    // the TLS handshake. The size test keeps size() - 2 from wrapping round.
    while (opening.size() < 2 || opening.compare(opening.size() - 2, 2, "\n\n") != 0) {
      if (recv(socket, &c, 1, 0) != 1) return fail("no opening header");
      opening += c;
    }
    send(socket, kOfferAnswer.data(), kOfferAnswer.size(), MSG_NOSIGNAL);
    auto tls = platform::TlsSession::Handshake(socket, platform::TlsSession::Role::kServer,
                                               fake.link->identity().tls(), false);
    if (!tls) return fail("no handshake");
    FrameChannel channel(*tls);
    Frame type;
    std::string payload;
    if (!channel.Receive(type, payload) || type != Frame::kHello) return fail("no hello");
    channel.Send(Frame::kHello, PayloadWriter().U8(0).Text("fake").bytes());
    while (channel.Receive(type, payload) && type != Frame::kOfferEnd) {
      PayloadReader entry(payload);
      // Entries of other kinds are passed over, so a name's place in offered equals the index that
      // kFile carries.
      if (type != Frame::kEntry || entry.U8() != 1) continue;
      entry.U64();
      entry.Text();
      offered.push_back(entry.Text());
    }
    channel.Send(Frame::kAnswer, PayloadWriter().U8(1).bytes());
    // No held files are listed before the end mark, so the sender has to send all five.
    channel.Send(Frame::kHoldsEnd);
    channel.Flush();
    std::vector<std::uint32_t> taken;
    std::vector<char> body;
    // Nothing is acknowledged until kDone, so the sender must be able to go on with files whose
    // acknowledgements are still open.
    while (channel.Receive(type, payload) && type != Frame::kDone) {
      if (type != Frame::kFile) continue;
      PayloadReader file(payload);
      const std::uint32_t index = file.U32();
      file.U64();
      body.resize(file.U64());
      // ReadRaw may give less than asked, so it is called until the body is full; for a length of
      // 0 the loop does not run and kFileEnd comes next.
      for (std::size_t done = 0; done < body.size();) {
        const ssize_t got = channel.ReadRaw(body.data() + done, body.size() - done);
        if (got <= 0) return fail("body cut short");
        done += static_cast<std::size_t>(got);
      }
      if (!channel.Receive(type, payload) || type != Frame::kFileEnd) return fail("no file end");
      taken.push_back(index);
    }
    // If the files came as 0 to 4, the acknowledgements go out as 4 to 0, so the sender can match
    // them by index but not by arrival.
    for (auto i = taken.rbegin(); i != taken.rend(); ++i) {
      // Found by name, so the test needs no assumption about the order of the offer.
      const bool bad = *i < offered.size() && offered[*i] == "d.bin";
      channel.Send(Frame::kAck, PayloadWriter()
                                    .U32(*i)
                                    .U8(static_cast<std::uint8_t>(bad ? AckStatus::kMismatch
                                                                      : AckStatus::kStored))
                                    .bytes());
    }
    // The files stored: 5 taken less the one that did not match.
    channel.Send(Frame::kSummary,
                 PayloadWriter().U32(static_cast<std::uint32_t>(taken.size() - 1)).bytes());
    channel.Flush();
    tls->Close();
    // Waits for the sender to close first; closing with unread bytes in the socket could reset the
    // connection and lose the summary on its way.
    while (recv(socket, &c, 1, 0) > 0) {
    }
    close(socket);
  });
  const auto sent = SendFrom(a, listener.port(), {source.path() / "set"});
  receiving.join();
  ASSERT_EQ(failure, "");
  EXPECT_EQ(offered.size(), files.size());
  EXPECT_EQ(sent->outcome()->end, TransferEnd::kPartial);
  EXPECT_EQ(sent->outcome()->reason, TransferReason::kNotVerified);
  EXPECT_EQ(sent->outcome()->notArrived, std::vector<std::string>{"set/d.bin"});
  EXPECT_EQ(sent->tally().files, static_cast<std::int32_t>(files.size()) - 1);
}

TEST(SecureLinkTest, APairedPeerMarkedAlwaysAcceptIsNotAsked) {
  Copy a(true, "alpha"), b(true, "beta");
  ASSERT_TRUE(Pair(a, b));
  ASSERT_TRUE(WaitFor([&] { return b.link->trust().ByName("alpha").has_value(); }));
  b.events.SetConsent(true, false);
  hptest::TempDir source;
  WriteFile(source.path() / "f.txt", "data");
  // b declines while alpha has no mark, which shows that the later success comes from the mark and
  // not from a missing question.
  EXPECT_EQ(SendFrom(a, b.receiver->port(), {source.path() / "f.txt"})->outcome()->reason,
            TransferReason::kPeerDeclined);
  // The pairing and the declined transfer have ended at b, which takes one transfer at a time.
  ASSERT_TRUE(WaitFor([&] { return b.events.ended() == 2; }));
  // Consent stays set to decline, so a question would still end in a refusal.
  ASSERT_TRUE(b.link->trust().SetAlwaysAccept("alpha", true));
  EXPECT_EQ(SendFrom(a, b.receiver->port(), {source.path() / "f.txt"})->outcome()->end,
            TransferEnd::kComplete);
  EXPECT_EQ(ReadFile(b.store() / "f.txt"), "data");
}

}  // namespace
