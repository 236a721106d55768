"""The parts of a PE file (32 or 64-bit) that the release checks read."""
import struct

PE32, PE32_PLUS = 0x10B, 0x20B


class PeImage:
    def __init__(self, image):
        self.image = image
        pe = struct.unpack_from("<I", image, 0x3C)[0]
        sections, optional_size = struct.unpack_from("<H12xH", image, pe + 6)
        self.optional = pe + 24
        self.magic = struct.unpack_from("<H", image, self.optional)[0]
        if self.magic not in (PE32, PE32_PLUS):
            raise ValueError(f"optional header magic {self.magic:#x}")
        table = self.optional + optional_size
        self.sections = [struct.unpack_from("<8xII4xI", image, table + 40 * i) for i in range(sections)]

    @property
    def pointer_size(self):
        return 8 if self.magic == PE32_PLUS else 4

    def versions(self):
        """(operating system, subsystem) versions the exe asks for, as (major, minor) pairs."""
        os_major, os_minor, _, _, sub_major, sub_minor = struct.unpack_from("<6H", self.image, self.optional + 40)
        return (os_major, os_minor), (sub_major, sub_minor)

    def directory(self, index):
        """(rva, size) of data directory `index`."""
        directories = self.optional + (112 if self.magic == PE32_PLUS else 96)
        return struct.unpack_from("<II", self.image, directories + 8 * index)

    def offset(self, rva):
        """File offset of an address relative to the image base."""
        for virtual_size, virtual_address, raw in self.sections:
            if virtual_address <= rva < virtual_address + virtual_size:
                return raw + rva - virtual_address
        raise ValueError(f"address {rva:#x} is in no section")

    def string(self, rva):
        at = self.offset(rva)
        return self.image[at:self.image.index(b"\0", at)].decode("ascii")
