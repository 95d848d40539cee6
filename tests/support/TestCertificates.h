#pragma once

/// Certificates made for a test, as PEM files in a folder: an authority of its own, and server certificates for
/// 127.0.0.1 that it signs, or that sign themselves, for a host or a time of the caller's choice.

#include <chrono>
#include <memory>
#include <string>

namespace Testing {

class TestCertificates {
public:
    struct Issued {
        std::string certificateFile;
        std::string keyFile;
    };

    struct Request {
        /// The file names' stem.
        std::string name;
        /// As a certificate names the hosts it serves, for example "IP:127.0.0.1" or "DNS:elsewhere.example".
        std::string subjectAltName = "IP:127.0.0.1";
        /// Signed by the authority, or by its own key.
        bool isSelfSigned = false;
        /// When it starts and ends to be valid, from now.
        std::chrono::hours validFrom = std::chrono::hours(-1);
        std::chrono::hours validUntil = std::chrono::hours(24);
    };

    /// Makes the authority.
    explicit TestCertificates(std::string folder);
    ~TestCertificates();
    TestCertificates(const TestCertificates&) = delete;
    TestCertificates& operator=(const TestCertificates&) = delete;

    /// The authority's certificate, for a client to trust.
    const std::string& AuthorityFile() const { return _authorityFile; }

    Issued Issue(const Request& request);

    /// What the source file keeps of the authority.
    struct Authority;

private:
    std::string _folder;
    std::string _authorityFile;
    std::unique_ptr<Authority> _authority;
    long _serial = 1;
};

} // namespace Testing
