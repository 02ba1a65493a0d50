#include "data/nrbf/nrbf_graph.h"

#include <cstring>

namespace nrbf {

int32_t ClassInfo::MemberIndex(std::string_view memberName) const
{
    for (size_t i = 0; i < memberNames.size(); ++i) {
        if (memberNames[i] == memberName) return static_cast<int32_t>(i);
    }
    return -1;
}

// Primitive arrays keep their raw bytes, so their count comes from the element size.
size_t Object::ElementCount() const
{
    if (kind != ObjectKind::Array) return 0;
    if (IsPrimitiveArray()) {
        const size_t size = PrimitiveSize(elementType->primitive);
        return size == 0 ? 0 : raw.size() / size;
    }
    return elements.size();
}

// Raw little-endian bytes as stored; memcpy keeps unaligned reads well defined.
int32_t Object::Int32At(size_t index) const
{
    int32_t value = 0;
    std::memcpy(&value, raw.data() + index * 4, 4);  // little-endian host (x86-64, ARM64)
    return value;
}

const Value* Object::Member(std::string_view memberName) const
{
    if (kind != ObjectKind::Class || !classInfo) return nullptr;
    const int32_t index = classInfo->MemberIndex(memberName);
    if (index < 0 || static_cast<size_t>(index) >= members.size()) return nullptr;
    return &members[static_cast<size_t>(index)];
}

uint32_t NrbfGraph::Add(Object object)
{
    objects.push_back(std::move(object));
    return static_cast<uint32_t>(objects.size() - 1);
}

}  // namespace nrbf
