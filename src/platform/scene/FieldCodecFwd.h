#pragma once
// What a header needs to declare how scene documents write one of its types (a FieldCodec
// specialisation) without the readers themselves: the codec template and the types its functions
// take, declared only. The readers are in FieldCodec.h, which ComponentRegistry.h brings to every
// registration; a specialisation is declared beside its type, so that every registration sees it.

namespace engine {

class FieldValue;
class FieldReadContext;
class CloneContext;

// FieldCodec.h defines it for records and specialises it for numbers, texts, vectors, colours,
// enumerations, references and lists.
template <class T, class Enable = void>
struct FieldCodec;

}  // namespace engine
