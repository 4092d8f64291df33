/*
 * Wraps a liblo message in an object that owns it and can be moved, and turns the framework's
 * typed messages into such objects. A typed message's ToOSC builds a fresh OscMessage from its
 * address and adds its one argument; Serialise then packs the result into bytes. The raw pointer
 * has one owner at a time, and a moved-from object holds null.
 */
#include "legacy/zy/zy_osc_message.h"

#include <lo/lo.h>

#include <cstdlib>
#include <stdexcept>

#include "engine/core/format.h"

namespace strivix {
namespace {

lo_message Message(void* message) {
    return static_cast<lo_message>(message);
}

}  // namespace

OscMessage::OscMessage(std::string address) : address_(std::move(address)), message_(lo_message_new()) {
    if (message_ == nullptr) throw std::bad_alloc();
}

OscMessage::~OscMessage() {
    if (message_ != nullptr) lo_message_free(Message(message_));
}

// Taking the pointer and leaving null behind keeps the other object's destructor from freeing the
// same message.
OscMessage::OscMessage(OscMessage&& other) noexcept
    : address_(std::move(other.address_)), message_(std::exchange(other.message_, nullptr)) {}

OscMessage& OscMessage::operator=(OscMessage&& other) noexcept {
    // Without this check, assigning an object to itself would free the message and then keep the
    // dangling pointer.
    if (this != &other) {
        if (message_ != nullptr) lo_message_free(Message(message_));
        address_ = std::move(other.address_);
        message_ = std::exchange(other.message_, nullptr);
    }
    return *this;
}

void OscMessage::AddInt(std::int32_t value) {
    lo_message_add_int32(Message(message_), value);
}

void OscMessage::AddFloat(float value) {
    lo_message_add_float(Message(message_), value);
}

void OscMessage::AddString(const std::string& value) {
    // The library takes a C string, so the argument ends at the first zero character.
    lo_message_add_string(Message(message_), value.c_str());
}

void OscMessage::AddBlob(const std::vector<std::uint8_t>& value) {
    const lo_blob blob = lo_blob_new(static_cast<std::int32_t>(value.size()), value.data());
    lo_message_add_blob(Message(message_), blob);
    // The message holds its own copy of the blob, so this temporary one has to be freed here.
    lo_blob_free(blob);
}

std::string OscMessage::TypeTags() const {
    const char* types = lo_message_get_types(Message(message_));
    // The library returns the letters without the leading comma: an int followed by a string gives
    // "is", and this returns ",is".
    return "," + std::string(types != nullptr ? types : "");
}

std::vector<std::uint8_t> OscMessage::Serialise() const {
    size_t size = 0;
    // Given no buffer, the library allocates one with malloc and leaves it to the caller, hence
    // the copy and the free below. The address "/a" with one int packs into 12 bytes: four each
    // for address, tags and value.
    void* packed = lo_message_serialise(Message(message_), address_.c_str(), nullptr, &size);
    if (packed == nullptr) throw std::runtime_error("the OSC message cannot be packed: " + address_);
    const auto* bytes = static_cast<const std::uint8_t*>(packed);
    std::vector<std::uint8_t> result(bytes, bytes + size);
    std::free(packed);
    return result;
}

OscMessage IntMessage::ToOSC() const {
    OscMessage message(Address());
    message.AddInt(m_Message);
    return message;
}

std::string IntMessage::ToString() const {
    return Address() + " / " + ToText(m_Message, {}, engine::Culture::Invariant());
}

OscMessage FloatMessage::ToOSC() const {
    OscMessage message(Address());
    message.AddFloat(m_Message);
    return message;
}

std::string FloatMessage::ToString() const {
    // The invariant culture keeps the decimal point the same whatever the device's language.
    return Address() + " / " + ToText(m_Message, {}, engine::Culture::Invariant());
}

OscMessage StringMessage::ToOSC() const {
    OscMessage message(Address());
    message.AddString(m_Message);
    return message;
}

std::string StringMessage::ToString() const {
    return Address() + " / " + m_Message;
}

OscMessage ByteMessage::ToOSC() const {
    OscMessage message(Address());
    message.AddBlob(m_Message);
    return message;
}

std::string ByteMessage::ToString() const {
    return Address() + " / byte[]";
}

}  // namespace strivix
