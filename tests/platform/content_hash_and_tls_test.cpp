// TLS 1.3 between two ends of a socket pair with their own self-signed certificates, the
// fingerprints each sees, the fall-back from kernel TLS where the kernel offers none, and the
// content hash fed in pieces.
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <thread>

#include "platform/content_hash.h"
#include "platform/tls.h"

namespace {

using platform::TlsIdentity;
using platform::TlsSession;

TlsIdentity Made(const std::string& name) {
  TlsIdentity identity;
  EXPECT_TRUE(platform::MakeTlsIdentity(name, identity));
  return identity;
}

TEST(TlsTest, AMadeIdentityIsUsableAndItsFingerprintIsSha256Hex) {
  const TlsIdentity one = Made("one");
  EXPECT_TRUE(platform::TlsIdentityUsable(one));
  const std::string fingerprint = platform::CertificateFingerprint(one.certificatePem);
  EXPECT_EQ(fingerprint.size(), 64u);
  EXPECT_EQ(fingerprint.find_first_not_of("0123456789abcdef"), std::string::npos);
  // A key with another's certificate is no identity; nor is text that holds no certificate.
  const TlsIdentity two = Made("two");
  EXPECT_FALSE(platform::TlsIdentityUsable(TlsIdentity{one.keyPem, two.certificatePem}));
  EXPECT_EQ(platform::CertificateFingerprint("not a certificate"), "");
}

// With or without asking for kernel TLS, the handshake works and bytes cross both ways; the
// kernel carries the records only where it lists the tls upper-layer protocol.
TEST(TlsTest, BothEndsSeeTheOthersCertificateAndBytesCrossWithOrWithoutKernelTls) {
  const TlsIdentity client = Made("client"), server = Made("server");
  for (const bool kernel : {false, true}) {
    SCOPED_TRACE(kernel ? "kernel TLS asked for" : "user-space TLS");
    // kTLS needs TCP; a socket pair is no TCP socket, so it must fall back here in any case.
    int pair[2];
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, pair), 0);
    std::unique_ptr<TlsSession> serverSide;
    std::thread accepting([&] {
      serverSide = TlsSession::Handshake(pair[1], TlsSession::Role::kServer, server, kernel);
    });
    std::string error;
    const auto clientSide =
        TlsSession::Handshake(pair[0], TlsSession::Role::kClient, client, kernel, &error);
    accepting.join();
    ASSERT_TRUE(clientSide) << error;
    ASSERT_TRUE(serverSide);
    EXPECT_EQ(clientSide->PeerFingerprint(), platform::CertificateFingerprint(server.certificatePem));
    EXPECT_EQ(serverSide->PeerFingerprint(), platform::CertificateFingerprint(client.certificatePem));
    EXPECT_FALSE(clientSide->KernelSend());
    ASSERT_TRUE(clientSide->Write("hello", 5));
    char got[5];
    ASSERT_EQ(serverSide->Read(got, 5), 5);
    EXPECT_EQ(std::string(got, 5), "hello");
    clientSide->Close();
    EXPECT_EQ(serverSide->Read(got, 5), 0);
    close(pair[0]);
    close(pair[1]);
  }
}

TEST(TlsTest, KernelTlsIsDetectedFromTheKernelsList) {
  std::ifstream list("/proc/sys/net/ipv4/tcp_available_ulp");
  if (!list) GTEST_SKIP() << "no /proc/sys/net/ipv4/tcp_available_ulp here";
  std::string word;
  bool listed = false;
  while (list >> word) listed = listed || word == "tls";
  EXPECT_EQ(platform::KernelTlsAvailable(), listed);
}

TEST(TlsTest, AHandshakeWithAPeerThatSpeaksNoTlsFails) {
  const TlsIdentity client = Made("client");
  int pair[2];
  ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, pair), 0);
  ASSERT_EQ(write(pair[1], "\n\nType:file\n\n", 13), 13);
  shutdown(pair[1], SHUT_WR);
  std::string error;
  EXPECT_FALSE(TlsSession::Handshake(pair[0], TlsSession::Role::kClient, client, false, &error));
  EXPECT_FALSE(error.empty());
  close(pair[0]);
  close(pair[1]);
}

TEST(ContentHashTest, PiecesGiveTheHashOfTheWholeAndACopyGoesOnAlone) {
  const std::string text = "The content hash of a file, fed in pieces as the bytes go by.";
  platform::ContentHash whole;
  whole.Update(text.data(), text.size());
  platform::ContentHash pieces;
  pieces.Update(text.data(), 10);
  const platform::ContentHash prefix = pieces;
  pieces.Update(text.data() + 10, text.size() - 10);
  EXPECT_EQ(pieces.Digest(), whole.Digest());
  EXPECT_EQ(whole.Digest().size(), 16u);
  platform::ContentHash ten;
  ten.Update(text.data(), 10);
  EXPECT_EQ(prefix.Digest(), ten.Digest());
  EXPECT_NE(prefix.Digest(), whole.Digest());
}

}  // namespace
