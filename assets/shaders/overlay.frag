in vec2 texturePoint;
in vec4 color;
#ifdef TEXTURED
uniform sampler2D picture;
#endif

out vec4 result;

void main() {
    result = color;
#ifdef TEXTURED
    result *= texture(picture, texturePoint, -0.5);  // The bias picks the sharper of two mipmaps.
#endif
}
