// A strip of three rows across the far plane, made from the vertex numbers alone.

uniform vec3 bottom, middle, top;

out vec3 color;

void main() {
    int row = gl_VertexID / 2;
    gl_Position = vec4(float(gl_VertexID % 2) * 2.0 - 1.0, float(row) - 1.0, 1.0, 1.0);
    color = row == 0 ? bottom : row == 1 ? middle : top;
}
