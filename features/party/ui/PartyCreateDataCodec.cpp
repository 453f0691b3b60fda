/*
 * Maps the popup's choices to and from the generic record codec. ValuesOf and DataOf translate
 * between named fields and an ordered list of integers, and the four public calls all pass the
 * same Layout(), so what one writes another can read.
 */
#include "features/party/ui/PartyCreateDataCodec.h"

const PartyRecordCodec::Layout& PartyCreateDataCodec::Layout() {
  // The order of the names must match the order in ValuesOf and the indexes in DataOf, as the
  // stored values carry no names of their own.
  static const PartyRecordCodec::Layout layout{
      kClassName, {"MainContentsIndex", "SubContentsIndex", "TargetIndex", "LimitLevel"}, "Msg"};
  return layout;
}

PartyRecordCodec::Values PartyCreateDataCodec::ValuesOf(const PartyCreateData& d) {
  return {{d.MainContentsIndex, d.SubContentsIndex, d.TargetIndex, d.LimitLevel}, d.Msg};
}

PartyCreateData PartyCreateDataCodec::DataOf(const PartyRecordCodec::Values& v) {
  PartyCreateData d;
  // The four indexes exist because Read sizes ints to the layout's four integer names.
  d.MainContentsIndex = v.ints[0];
  d.SubContentsIndex = v.ints[1];
  d.TargetIndex = v.ints[2];
  d.LimitLevel = v.ints[3];
  d.Msg = v.text;
  return d;
}

std::vector<std::uint8_t> PartyCreateDataCodec::Write(const PartyCreateData& data) {
  return PartyRecordCodec::Write(Layout(), ValuesOf(data));
}

std::optional<PartyCreateData> PartyCreateDataCodec::Read(const std::vector<std::uint8_t>& bytes) {
  const std::optional<PartyRecordCodec::Values> values = PartyRecordCodec::Read(Layout(), bytes);
  if (!values) return std::nullopt;
  return DataOf(*values);
}

std::string PartyCreateDataCodec::ToBase64(const PartyCreateData& data) {
  return PartyRecordCodec::ToBase64(Layout(), ValuesOf(data));
}

std::optional<PartyCreateData> PartyCreateDataCodec::FromBase64(std::string_view text) {
  const std::optional<PartyRecordCodec::Values> values = PartyRecordCodec::FromBase64(Layout(), text);
  if (!values) return std::nullopt;
  return DataOf(*values);
}
