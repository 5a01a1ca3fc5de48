#pragma once
// Turns a record into its bytes and back, driven by the record's describe()
// field list. Numbers are little-endian; every field is written at the offset
// its list names, and a check confirms the offsets follow one another.
#include <QByteArray>
#include <QtEndian>

#include <cstring>
#include <stdexcept>
#include <type_traits>

#include "data/fields.h"

namespace data {
namespace codec {

template <class T>
struct Size;
template <>
struct Size<qint16> { static constexpr int value = 2; };
template <>
struct Size<float> { static constexpr int value = 4; };
template <>
struct Size<DateField> { static constexpr int value = 10; };
template <int N>
struct Size<FixedText<N>> { static constexpr int value = N; };
template <int N>
struct Size<Reserved<N>> { static constexpr int value = N; };
template <class T, std::size_t N>
struct Size<std::array<T, N>> { static constexpr int value = Size<T>::value * static_cast<int>(N); };

// Writes each field into a buffer of the record's data length.
class Writer {
 public:
  explicit Writer(char* out) : out_(out) {}
  template <class T>
  void operator()(int offset, const T& field) { put(out_ + offset, field); }

 private:
  static void put(char* p, qint16 v) { qToLittleEndian<qint16>(v, p); }
  static void put(char* p, float v) { qToLittleEndian<float>(v, p); }
  static void put(char* p, const DateField& d) {
    qToLittleEndian<qint16>(d.typeCode, p);
    qToLittleEndian<double>(d.days, p + 2);
  }
  template <int N>
  static void put(char* p, const FixedText<N>& t) { std::memcpy(p, t.bytes.data(), N); }
  template <int N>
  static void put(char* p, const Reserved<N>& t) { std::memcpy(p, t.bytes.data(), N); }
  template <class T, std::size_t N>
  static void put(char* p, const std::array<T, N>& a) {
    for (std::size_t i = 0; i < N; ++i) put(p + i * Size<T>::value, a[i]);
  }
  char* out_;
};

// Reads each field from a buffer of the record's data length.
class Reader {
 public:
  explicit Reader(const char* in) : in_(in) {}
  template <class T>
  void operator()(int offset, T& field) { get(in_ + offset, field); }

 private:
  static void get(const char* p, qint16& v) { v = qFromLittleEndian<qint16>(p); }
  static void get(const char* p, float& v) { v = qFromLittleEndian<float>(p); }
  static void get(const char* p, DateField& d) {
    d.typeCode = qFromLittleEndian<qint16>(p);
    d.days = qFromLittleEndian<double>(p + 2);
  }
  template <int N>
  static void get(const char* p, FixedText<N>& t) { std::memcpy(t.bytes.data(), p, N); }
  template <int N>
  static void get(const char* p, Reserved<N>& t) { std::memcpy(t.bytes.data(), p, N); }
  template <class T, std::size_t N>
  static void get(const char* p, std::array<T, N>& a) {
    for (std::size_t i = 0; i < N; ++i) get(p + i * Size<T>::value, a[i]);
  }
  const char* in_;
};

// Confirms that the fields follow one another without gaps or overlaps and end
// at the record's data length.
class LayoutCheck {
 public:
  template <class T>
  void operator()(int offset, const T&) {
    if (offset != next) ok = false;
    next = offset + Size<std::remove_cv_t<T>>::value;
  }
  int next = 0;
  bool ok = true;
};

}  // namespace codec

template <class R>
QByteArray encodeRecord(const R& record) {
  QByteArray bytes(R::DataLength, '\0');
  codec::Writer w(bytes.data());
  R::describe(record, w);
  return bytes;
}

// Decodes the first DataLength bytes; a shorter buffer is read as if padded
// with zero bytes.
template <class R>
R decodeRecord(const QByteArray& bytes) {
  QByteArray buf = bytes.left(R::DataLength);
  if (buf.size() < R::DataLength) buf.append(QByteArray(R::DataLength - buf.size(), '\0'));
  R record;
  codec::Reader r(buf.constData());
  R::describe(record, r);
  return record;
}

// Decodes a record from `bytes`, which must hold R::DataLength bytes.
template <class R>
void decodeRecordFrom(const char* bytes, R& out) {
  codec::Reader r(bytes);
  R::describe(out, r);
}

template <class R>
bool layoutIsContiguous() {
  R record;
  codec::LayoutCheck c;
  R::describe(record, c);
  return c.ok && c.next == R::DataLength;
}

}  // namespace data
