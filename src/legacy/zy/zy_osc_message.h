#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace strivix {

/// An OSC 1.0 message as the OSC library holds it: an address and typed arguments, packed on request.
class OscMessage {
public:
    explicit OscMessage(std::string address);
    ~OscMessage();
    OscMessage(OscMessage&&) noexcept;
    OscMessage& operator=(OscMessage&&) noexcept;

    void AddInt(std::int32_t value);
    void AddFloat(float value);
    void AddString(const std::string& value);
    void AddBlob(const std::vector<std::uint8_t>& value);

    const std::string& Address() const { return address_; }
    /// The type tag string: "," and a letter for each argument.
    std::string TypeTags() const;
    /// Address, type tags and arguments, each padded to four bytes; numbers big-endian, a blob after its length.
    std::vector<std::uint8_t> Serialise() const;

private:
    std::string address_;
    void* message_;  ///< The library's own.
};

/// A message of the in-house framework: an address without arguments. The typed ones add one argument.
class ZyOscMessage {
public:
    ZyOscMessage() = default;
    explicit ZyOscMessage(std::string address) : m_Address(std::move(address)) {}
    virtual ~ZyOscMessage() = default;

    const std::string& Address() const { return m_Address; }
    virtual OscMessage ToOSC() const { return OscMessage(m_Address); }
    virtual std::string ToString() const { return m_Address; }

private:
    std::string m_Address = "/blank";
};

class IntMessage final : public ZyOscMessage {
public:
    IntMessage() = default;
    IntMessage(std::string address, std::int32_t message) : ZyOscMessage(std::move(address)), m_Message(message) {}

    std::int32_t Message() const { return m_Message; }
    OscMessage ToOSC() const override;
    std::string ToString() const override;

private:
    std::int32_t m_Message = 0;
};

class FloatMessage final : public ZyOscMessage {
public:
    FloatMessage() = default;
    FloatMessage(std::string address, float message) : ZyOscMessage(std::move(address)), m_Message(message) {}

    float Message() const { return m_Message; }
    OscMessage ToOSC() const override;
    std::string ToString() const override;

private:
    float m_Message = 0;
};

class StringMessage final : public ZyOscMessage {
public:
    StringMessage() = default;
    StringMessage(std::string address, std::string message)
        : ZyOscMessage(std::move(address)), m_Message(std::move(message)) {}

    const std::string& Message() const { return m_Message; }
    OscMessage ToOSC() const override;
    std::string ToString() const override;

private:
    std::string m_Message;
};

class ByteMessage final : public ZyOscMessage {
public:
    ByteMessage() = default;
    ByteMessage(std::string address, std::vector<std::uint8_t> message)
        : ZyOscMessage(std::move(address)), m_Message(std::move(message)) {}

    const std::vector<std::uint8_t>& Message() const { return m_Message; }
    OscMessage ToOSC() const override;
    /// Names the payload's type, not its bytes.
    std::string ToString() const override;

private:
    std::vector<std::uint8_t> m_Message;
};

}  // namespace strivix
