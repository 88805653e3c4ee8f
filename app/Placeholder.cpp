// Front-end library placeholder.
namespace app {}
